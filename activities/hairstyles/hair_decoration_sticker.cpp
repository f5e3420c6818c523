/*
 * Builds an accessory sprite and finds its close mark by tag, the sticker's own plus a fixed
 * offset, so the sticker needs its tag before addCloseMark, and later tag changes go through
 * retag.
 */
#include "activities/hairstyles/hair_decoration_sticker.h"

namespace {

constexpr const char* kCloseMarkFile = "close.png";

}  // namespace

HairDecorationSticker* HairDecorationSticker::create(const std::string& file, int category,
                                                     int pinNumber) {
  auto* sticker = new HairDecorationSticker();
  if (!sticker->initWithFile(file)) {
    sticker->release();
    return nullptr;
  }
  sticker->category_ = category;
  sticker->pinNumber_ = pinNumber;
  sticker->autorelease();
  return sticker;
}

engine::Sprite* HairDecorationSticker::closeMark() const {
  return dynamic_cast<engine::Sprite*>(getChildByTag(getTag() + kCloseMarkTagOffset));
}

void HairDecorationSticker::addCloseMark(int zOrder) {
  engine::Sprite* mark = engine::Sprite::create(kCloseMarkFile);
  const engine::Size size = getContentSize();
  mark->setPosition(size.width, size.height);
  mark->setScale(0);
  addChild(mark, zOrder, getTag() + kCloseMarkTagOffset);
}

void HairDecorationSticker::retag(int tag, int closeMarkZ) {
  // The old mark must go before setTag: with tag 3 it is found at 100003, but after a change to 8
  // the lookup would ask for 100008 and miss it.
  if (engine::Sprite* old = closeMark()) old->removeFromParent();
  setTag(tag);
  addCloseMark(closeMarkZ);
}

void HairDecorationSticker::showCloseMark(bool shown) {
  if (engine::Sprite* mark = closeMark()) mark->setScale(shown ? kCloseMarkShown : 0);
}
