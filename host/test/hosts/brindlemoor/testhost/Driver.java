package brindlemoor.testhost;

import com.Veltrano.corvella.AndroidJNI;

/** Calls the module's callbacks from Java threads, as a host does. */
public final class Driver {
  private Driver() {}

  /** Runs one callback on a new Java thread and waits for it; rethrows what it threw. */
  public static void onThread(String callback, String text) throws Throwable {
    Throwable[] thrown = new Throwable[1];
    Thread thread = new Thread(() -> {
      try {
        invoke(callback, text);
      } catch (Throwable t) {
        thrown[0] = t;
      }
    }, "host-callback");
    thread.start();
    thread.join();
    if (thrown[0] != null) throw thrown[0];
  }

  /** `threads` Java threads at once, each sending `each` paths "t<thread>-<n>". */
  public static void manyPaths(int threads, int each) throws InterruptedException {
    Thread[] all = new Thread[threads];
    for (int t = 0; t < threads; ++t) {
      final int id = t;
      all[t] = new Thread(() -> {
        for (int n = 0; n < each; ++n) AndroidJNI.getMorePath("t" + id + "-" + n);
      });
      all[t].start();
    }
    for (Thread thread : all) thread.join();
  }

  /** Live threads of that name (the module names the threads it attaches). */
  public static int liveThreads(String name) {
    int count = 0;
    for (Thread thread : Thread.getAllStackTraces().keySet()) {
      if (thread.getName().equals(name)) ++count;
    }
    return count;
  }

  private static void invoke(String callback, String text) {
    switch (callback) {
      case "getMorePath": AndroidJNI.getMorePath(text); break;
      case "ScaleMyView": AndroidJNI.ScaleMyView(text); break;
      case "PauseView": AndroidJNI.PauseView(); break;
      case "ResumeView": AndroidJNI.ResumeView(); break;
      case "isMoreAppShowFromService": AndroidJNI.isMoreAppShowFromService(Boolean.parseBoolean(text)); break;
      default: throw new IllegalArgumentException("no callback " + callback);
    }
  }
}
