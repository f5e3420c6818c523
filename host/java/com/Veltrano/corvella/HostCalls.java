package com.Veltrano.corvella;

import java.util.ArrayList;
import java.util.List;

/** Every call the module makes into the host, in order, as "Class.method(args)". */
public final class HostCalls {
  private static final List<String> calls = new ArrayList<>();
  private static final boolean echo = !Boolean.getBoolean("brindlemoor.host.quiet");

  private HostCalls() {}

  public static void record(String host, String method, String... args) {
    StringBuilder call = new StringBuilder(host).append('.').append(method).append('(');
    for (int i = 0; i < args.length; ++i) {
      if (i > 0) call.append(", ");
      call.append(escape(args[i]));
    }
    String text = call.append(')').toString();
    synchronized (calls) {
      calls.add(text);
    }
    if (echo) System.out.println("host: " + text);
  }

  /** The calls recorded so far, forgetting them. */
  public static String[] drain() {
    synchronized (calls) {
      String[] out = calls.toArray(new String[0]);
      calls.clear();
      return out;
    }
  }

  /** Printable ASCII as is, every other UTF-16 unit as \\uXXXX, so a record shows exact text. */
  static String escape(String text) {
    if (text == null) return "null";
    StringBuilder out = new StringBuilder();
    for (int i = 0; i < text.length(); ++i) {
      char c = text.charAt(i);
      if (c >= 0x20 && c < 0x7f && c != '\\') {
        out.append(c);
      } else {
        out.append(String.format("\\u%04x", (int) c));
      }
    }
    return out.toString();
  }
}
