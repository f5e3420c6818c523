package brindlemoor.testhost;

/** A host class whose static initialiser throws: it can never be used. */
public final class BrokenInit {
  static {
    if (Boolean.TRUE) throw new IllegalStateException("host class broken");
  }

  private BrokenInit() {}

  public static void showMore() {}
  public static void sendScreen(String name) {}
}
