package brindlemoor.testlauncher;

import java.io.File;
import java.net.URL;
import java.net.URLClassLoader;

/**
 * The only class on the VM's own class path. The host classes live in a loader of
 * their own, as an app's classes do, so native threads cannot find them by the
 * system loader and the module must use the one it kept at load.
 */
public final class Launcher {
  private static ClassLoader hostLoader;

  private Launcher() {}

  public static void start(String[] jars, String modulePath) throws Exception {
    URL[] urls = new URL[jars.length];
    for (int i = 0; i < jars.length; ++i) urls[i] = new File(jars[i]).toURI().toURL();
    hostLoader = new URLClassLoader(urls, Launcher.class.getClassLoader());
    hostClass("com.Veltrano.corvella.AndroidJNI").getMethod("loadModule", String.class).invoke(null, modulePath);
  }

  public static Class<?> hostClass(String name) throws ClassNotFoundException {
    return Class.forName(name, true, hostLoader);
  }
}
