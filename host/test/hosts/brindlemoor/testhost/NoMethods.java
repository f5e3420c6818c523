package brindlemoor.testhost;

/** A host class without the static methods the module looks for. */
public final class NoMethods {
  /** An instance method of a looked-for name and signature is not a static one. */
  public void showMore() {}
}
