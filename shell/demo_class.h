#pragma once

// The scenes' requests to the host activity. Each looks the host's static
// method up at every call; a method that cannot be found is skipped silently
// and the scene goes on as if the call had been made. No instances, no state.
class demoClass {
 public:
  demoClass() = delete;

  static void getInstance();  // the home screen's back key, handed to the host
  static void VOKPromotion_ShowMoreButton();
  static void VOKPromotion_HideMoreButton();
  static void VOKPromotion_ShowHomeScreenPopup(bool homeScreenShown);
  static void setMultiTouchOn(bool on);
  static void ShowFullScreenAd();  // an interstitial; the scene does not wait for it
  static void MoreAppBTNOnClickListener(bool unused);
  static void Open_Share_Sheet();  // nothing to share with on this host
};
