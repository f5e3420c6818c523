/*
 * Compares the director's window size with the 768 x 1024 design size: a 1536 x 1024 window gives
 * 2, 1 and a mean of 1.5.
 */
#include "toolkit/design_space.h"

#include "engine/director/director.h"

float designScaleX() {
  return engine::Director::getInstance()->getWinSize().width / kDesignWidth;
}

float designScaleY() {
  return engine::Director::getInstance()->getWinSize().height * (1 / kDesignHeight);
}

float designScaleMean() {
  return (designScaleX() + designScaleY()) * 0.5f;
}
