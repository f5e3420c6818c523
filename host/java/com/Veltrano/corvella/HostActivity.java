package com.Veltrano.corvella;

/** The desktop stand-in for the host activity: it only records what the module asks. */
public final class HostActivity {
  private HostActivity() {}

  public static void getInstance() { HostCalls.record("HostActivity", "getInstance"); }
  public static void showMore() { HostCalls.record("HostActivity", "showMore"); }
  public static void hideMore() { HostCalls.record("HostActivity", "hideMore"); }
  public static void mainScreenTrue() { HostCalls.record("HostActivity", "mainScreenTrue"); }
  public static void mainScreenFalse() { HostCalls.record("HostActivity", "mainScreenFalse"); }

  public static void MoreAppBTNOnClickListenerF() {
    HostCalls.record("HostActivity", "MoreAppBTNOnClickListenerF");
  }
}
