package com.Veltrano.corvella;

/** The desktop stand-in for the analytics bridge: screen views are recorded, not sent. */
public final class AnalyticsBridge {
  private AnalyticsBridge() {}

  public static void setTrackerWithTrackingId(String id) {
    HostCalls.record("AnalyticsBridge", "setTrackerWithTrackingId", id);
  }

  public static void sendScreen(String name) { HostCalls.record("AnalyticsBridge", "sendScreen", name); }
}
