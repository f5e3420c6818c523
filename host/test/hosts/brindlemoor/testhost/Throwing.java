package brindlemoor.testhost;

import com.Veltrano.corvella.HostCalls;

/** Host methods that are reached and then throw. */
public final class Throwing {
  private Throwing() {}

  private static void fail(String method, String... args) {
    HostCalls.record("Throwing", method, args);
    throw new IllegalStateException("host refused " + method);
  }

  public static void getInstance() { fail("getInstance"); }
  public static void showMore() { fail("showMore"); }
  public static void hideMore() { fail("hideMore"); }
  public static void mainScreenTrue() { fail("mainScreenTrue"); }
  public static void mainScreenFalse() { fail("mainScreenFalse"); }
  public static void MoreAppBTNOnClickListenerF() { fail("MoreAppBTNOnClickListenerF"); }
  public static void showInterstitialAd() { fail("showInterstitialAd"); }
  public static void multitouchon() { fail("multitouchon"); }
  public static void multitouchoff() { fail("multitouchoff"); }
  public static void taskbarRemoveCallback() { fail("taskbarRemoveCallback"); }
  public static void setTrackerWithTrackingId(String id) { fail("setTrackerWithTrackingId", id); }
  public static void sendScreen(String name) { fail("sendScreen", name); }
}
