/*
 * Passes the name on unchanged, so callers hand in the complete screen name, prefix included.
 */
#include "shell/screen_announcement.h"

#include "shell/demo_class.h"
#include "shell/google_analytics.h"

namespace shell {

void announceScreen(const std::string& screenName) {
  GoogleAnalytics::sendScreen(screenName);
  demoClass::VOKPromotion_ShowHomeScreenPopup(false);
  demoClass::VOKPromotion_HideMoreButton();
}

}  // namespace shell
