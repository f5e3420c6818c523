#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace engine::jni {

// One argument of a Java call; strings are UTF-8 and reach Java as real text.
struct Argument {
  using Value = std::variant<bool, int32_t, int64_t, float, double, std::string>;
  Value value;

  Argument(bool v) : value(v) {}
  Argument(int32_t v) : value(v) {}
  Argument(int64_t v) : value(v) {}
  Argument(float v) : value(v) {}
  Argument(double v) : value(v) {}
  Argument(std::string v) : value(std::move(v)) {}
  Argument(const char* v) : value(std::string(v ? v : "")) {}
};

enum class CallResult {
  Called,          // the method ran and returned
  Threw,           // the method ran and threw; the exception was cleared
  NoVM,            // no Java VM in this process
  ClassNotFound,   // no such class (or an invalid path)
  MethodNotFound,  // no static method of that name and signature
  BadArguments,    // the arguments do not fit the signature; nothing was called
};

// The method was found (whether or not it then threw).
inline bool methodFound(CallResult result) {
  return result == CallResult::Called || result == CallResult::Threw;
}

// Calls a static void method, looking the class up by path and the method by
// name and signature at each call. Every failure is skipped with a debug line
// and leaves no Java exception pending; local references are released.
// Supported parameter types: Z I J F D and Ljava/lang/String;.
CallResult callStaticVoidMethodWith(const std::string& classPath, const std::string& method,
                                    const std::string& signature,
                                    const std::vector<Argument>& arguments);

template <typename... Args>
CallResult callStaticVoidMethod(const std::string& classPath, const std::string& method,
                                const std::string& signature, Args&&... args) {
  return callStaticVoidMethodWith(classPath, method, signature,
                                  {Argument(std::forward<Args>(args))...});
}

// Sees every call before it is attempted, VM or not (tests of code that talks
// to the host without one). Pass nullptr to stop.
struct StaticCall {
  std::string classPath;
  std::string method;
  std::string signature;
  std::vector<Argument> arguments;
};
using CallObserver = std::function<void(const StaticCall&)>;
void setCallObserver(CallObserver observer);

}  // namespace engine::jni
