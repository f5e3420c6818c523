/*
 * Checks a static Java call's arguments against its signature in C++, then makes the call inside a
 * local reference frame. callStaticVoidMethodWith tells the observer, parses and compares the
 * signature, gets the environment and hands over to callInFrame, which looks up the class and
 * method and converts the arguments. The checks come first because JNI does not verify argument
 * types: a mismatch would be undefined behaviour, not a Java exception. The observer is the state
 * that calls share, guarded by gObserverMutex.
 */
#include "engine/jni/static_call.h"

#include <jni.h>

#include <mutex>
#include <optional>

#include "engine/base/log.h"
#include "engine/jni/java_string.h"
#include "engine/jni/java_vm.h"

namespace engine::jni {
namespace {

constexpr const char* kTag = "JavaBridge";

std::mutex gObserverMutex;
CallObserver gObserver;

void notifyObserver(const std::string& classPath, const std::string& method,
                    const std::string& signature, const std::vector<Argument>& arguments) {
  // The observer is copied under the lock and run after it is released, so it may call
  // setCallObserver or start another Java call without deadlocking.
  CallObserver observer;
  {
    std::lock_guard lock(gObserverMutex);
    observer = gObserver;
  }
  if (observer) observer(StaticCall{classPath, method, signature, arguments});
}

// The parameter type codes of a "(...)V" signature, or nothing if it is not one
// this bridge can pass.
std::optional<std::vector<char>> parameterTypes(const std::string& signature) {
  static const std::string kString = "Ljava/lang/String;";
  // The shortest accepted signature is "()V", which gives an empty list.
  if (signature.size() < 3 || signature.front() != '(' ||
      signature.substr(signature.size() - 2) != ")V") {
    return std::nullopt;
  }
  std::vector<char> types;
  size_t at = 1;
  const size_t end = signature.size() - 2;
  // For "(ILjava/lang/String;)V" the size is 22 and end is 20: 'I' moves the position from 1 to 2,
  // the 18 characters of the string type move it to 20, and the result is I, S. Arrays, other
  // classes and the remaining primitives are refused.
  while (at < end) {
    const char code = signature[at];
    if (code == 'Z' || code == 'I' || code == 'J' || code == 'F' || code == 'D') {
      types.push_back(code);
      ++at;
    } else if (signature.compare(at, kString.size(), kString) == 0) {
      // S is this bridge's own code for a string. In JNI it means short, which the test above does
      // not accept, so the two cannot be confused.
      types.push_back('S');
      at += kString.size();
    } else {
      return std::nullopt;
    }
  }
  if (at != end) return std::nullopt;
  return types;
}

char typeOf(const Argument& argument) {
  // Indexed by the variant's alternative, so the order must match Argument::Value; adding or
  // moving a type there means changing this table too.
  static constexpr char kCodes[] = {'Z', 'I', 'J', 'F', 'D', 'S'};
  return kCodes[argument.value.index()];
}

// The match is exact, with no widening: an int32_t argument does not fit a J parameter.
bool fits(const std::vector<char>& types, const std::vector<Argument>& arguments) {
  if (types.size() != arguments.size()) return false;
  for (size_t i = 0; i < types.size(); ++i) {
    if (types[i] != typeOf(arguments[i])) return false;
  }
  return true;
}

// Fills `values`; strings become local references in the current frame.
bool toJavaValues(JNIEnv* env, const std::vector<Argument>& arguments,
                  std::vector<jvalue>& values) {
  for (const Argument& argument : arguments) {
    jvalue value{};
    switch (typeOf(argument)) {
      case 'Z':
        value.z = std::get<bool>(argument.value) ? JNI_TRUE : JNI_FALSE;
        break;
      case 'I':
        value.i = std::get<int32_t>(argument.value);
        break;
      case 'J':
        value.j = std::get<int64_t>(argument.value);
        break;
      case 'F':
        value.f = std::get<float>(argument.value);
        break;
      case 'D':
        value.d = std::get<double>(argument.value);
        break;
      case 'S':
        value.l = newJavaString(env, std::get<std::string>(argument.value));
        // Stops at the first string that could not be created; the ones already made are freed
        // with the frame.
        if (!value.l) return false;
        break;
    }
    values.push_back(value);
  }
  return true;
}

// Must run inside a pushed local frame, since its returns leave the class and string references
// for the caller's pop to release.
CallResult callInFrame(JNIEnv* env, const std::string& classPath, const std::string& method,
                       const std::string& signature, const std::vector<Argument>& arguments) {
  jclass cls = findClass(env, classPath);
  if (!cls) {
    log::debug(kTag, "no class %s for %s", classPath.c_str(), method.c_str());
    return CallResult::ClassNotFound;
  }
  jmethodID id = env->GetStaticMethodID(cls, method.c_str(), signature.c_str());
  if (clearPendingException(env, method.c_str()) || !id) {
    log::debug(kTag, "no static method %s%s in %s", method.c_str(), signature.c_str(),
               classPath.c_str());
    return CallResult::MethodNotFound;
  }
  std::vector<jvalue> values;
  if (!toJavaValues(env, arguments, values)) return CallResult::BadArguments;
  // The A form takes its arguments as an array, which suits a count known only at run time. The
  // values must be in signature order, as fits has checked.
  env->CallStaticVoidMethodA(cls, id, values.data());
  if (clearPendingException(env, method.c_str())) return CallResult::Threw;
  return CallResult::Called;
}

}  // namespace

CallResult callStaticVoidMethodWith(const std::string& classPath, const std::string& method,
                                    const std::string& signature,
                                    const std::vector<Argument>& arguments) {
  // Comes before the checks, so the observer also sees calls that are then refused or skipped.
  notifyObserver(classPath, method, signature, arguments);
  const std::optional<std::vector<char>> types = parameterTypes(signature);
  if (!types || !fits(*types, arguments)) {
    log::error(kTag, "arguments do not fit %s%s; not called", method.c_str(), signature.c_str());
    return CallResult::BadArguments;
  }
  JNIEnv* env = currentEnv();
  if (!env) {
    log::debug(kTag, "no Java VM; %s skipped", method.c_str());
    return CallResult::NoVM;
  }
  // One local frame per call: the class, the strings and any exception object
  // go when it is popped, even on a thread the VM never returns to.
  if (env->PushLocalFrame(static_cast<jint>(arguments.size()) + 8) != JNI_OK) {
    clearPendingException(env, "local frame");
    return CallResult::NoVM;
  }
  const CallResult result = callInFrame(env, classPath, method, signature, arguments);
  // callInFrame's outcomes all pass through here, which keeps push and pop paired.
  env->PopLocalFrame(nullptr);
  return result;
}

void setCallObserver(CallObserver observer) {
  std::lock_guard lock(gObserverMutex);
  gObserver = std::move(observer);
}

}  // namespace engine::jni
