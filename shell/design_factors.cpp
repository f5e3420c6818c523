/*
 * Packs the toolkit's three current scale values into one DesignFactors.
 */
#include "shell/design_factors.h"

#include "toolkit/design_space.h"

namespace shell {

DesignFactors designFactors() {
  return {designScaleX(), designScaleY(), designScaleMean()};
}

}  // namespace shell
