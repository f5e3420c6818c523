package com.Veltrano.corvella;

/** The desktop stand-in for the advert activity. */
public final class AdvertActivity {
  private AdvertActivity() {}

  public static void showInterstitialAd() { HostCalls.record("AdvertActivity", "showInterstitialAd"); }
}
