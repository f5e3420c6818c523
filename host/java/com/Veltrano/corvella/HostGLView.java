package com.Veltrano.corvella;

/** The desktop stand-in for the host's GL view. */
public final class HostGLView {
  private HostGLView() {}

  public static void multitouchon() { HostCalls.record("HostGLView", "multitouchon"); }
  public static void multitouchoff() { HostCalls.record("HostGLView", "multitouchoff"); }
}
