package brindlemoor.testhost;

import com.Veltrano.corvella.HostCalls;

/** Host methods of the right names but other parameters: none may be reached. */
public final class WrongSignature {
  private WrongSignature() {}

  public static void getInstance(int unused) { HostCalls.record("WrongSignature", "getInstance"); }
  public static void showMore(int unused) { HostCalls.record("WrongSignature", "showMore"); }
  public static void hideMore(String unused) { HostCalls.record("WrongSignature", "hideMore"); }
  public static int mainScreenTrue() {
    HostCalls.record("WrongSignature", "mainScreenTrue");
    return 0;
  }
  public static void mainScreenFalse(boolean unused) { HostCalls.record("WrongSignature", "mainScreenFalse"); }
  public static void MoreAppBTNOnClickListenerF(boolean unused) {
    HostCalls.record("WrongSignature", "MoreAppBTNOnClickListenerF");
  }
  public static void showInterstitialAd(long unused) { HostCalls.record("WrongSignature", "showInterstitialAd"); }
  public static void multitouchon(int unused) { HostCalls.record("WrongSignature", "multitouchon"); }
  public static void multitouchoff(int unused) { HostCalls.record("WrongSignature", "multitouchoff"); }
  public static void taskbarRemoveCallback(int unused) {
    HostCalls.record("WrongSignature", "taskbarRemoveCallback");
  }
  public static void setTrackerWithTrackingId() { HostCalls.record("WrongSignature", "setTrackerWithTrackingId"); }
  public static void sendScreen(Object unused) { HostCalls.record("WrongSignature", "sendScreen"); }
}
