package com.Veltrano.corvella;

/** The bridge class: loads the module and declares the callbacks it implements. */
public final class AndroidJNI {
  private AndroidJNI() {}

  /** Loads the module; its class loader is the one the module finds host classes through. */
  public static void loadModule(String path) { System.load(path); }

  public static void taskbarRemoveCallback() { HostCalls.record("AndroidJNI", "taskbarRemoveCallback"); }

  public static native void getMorePath(String path);
  public static native void isMoreAppShowFromService(boolean allowed);
  public static native void isshowFullAdAtLevelScreenFromService(boolean wanted);
  public static native void PauseView();
  public static native void ResumeView();
  public static native void FullAdClosedCallback(boolean closed);
  public static native void getMoreAppImgPath(String[] images, String[] links);
  public static native void getMoreAppBtnImgPath(String[] images, String[] links);
  public static native void getMoreAppExtras(int[] values);
  public static native void InternetTrueCallback();
  public static native void InternetFalseCallback();
  public static native void SignInSuccessfully();
  public static native void SignOutSuccessfully();
  public static native void ScaleMyView(String number);
}
