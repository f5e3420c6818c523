/*
 * Copies Java strings, String arrays and int arrays into C++ containers, and C++ text into new
 * Java strings. Text crosses as UTF-16 units, which the converters in utf.h turn into or from
 * UTF-8. Reads and creations that can throw are followed by clearPendingException, so a failure
 * shows as an empty, shortened or null result and the caller can go on making JNI calls.
 */
#include "engine/jni/java_string.h"

#include "engine/jni/java_vm.h"
#include "engine/jni/utf.h"

namespace engine::jni {

std::string toStdString(JNIEnv* env, jstring text) {
  if (!env || !text) return {};
  const jsize length = env->GetStringLength(text);
  // The length counts UTF-16 units, not characters, so the region fits exactly; GetStringRegion
  // needs no terminator.
  std::u16string units(static_cast<size_t>(length), u'\0');
  env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
  if (clearPendingException(env, "string read")) return {};
  return utf16ToUtf8(units);
}

jstring newJavaString(JNIEnv* env, std::string_view utf8) {
  if (!env) return nullptr;
  const std::u16string units = utf8ToUtf16(utf8);
  jstring text = env->NewString(reinterpret_cast<const jchar*>(units.data()),
                                static_cast<jsize>(units.size()));
  if (clearPendingException(env, "string creation")) return nullptr;
  return text;
}

std::vector<std::string> toStringList(JNIEnv* env, jobjectArray strings) {
  std::vector<std::string> out;
  if (!env || !strings) return out;
  const jsize count = env->GetArrayLength(strings);
  out.reserve(static_cast<size_t>(count));
  for (jsize i = 0; i < count; ++i) {
    auto element = static_cast<jstring>(env->GetObjectArrayElement(strings, i));
    // A failed read ends the loop but keeps the elements copied so far, so the result can be
    // shorter than the array.
    if (clearPendingException(env, "string array read")) break;
    out.push_back(toStdString(env, element));
    // Each element is a local reference; a long array must not fill the table.
    env->DeleteLocalRef(element);
  }
  return out;
}

std::vector<int32_t> toIntList(JNIEnv* env, jintArray values) {
  if (!env || !values) return {};
  std::vector<int32_t> out(static_cast<size_t>(env->GetArrayLength(values)));
  env->GetIntArrayRegion(values, 0, static_cast<jsize>(out.size()),
                         reinterpret_cast<jint*>(out.data()));
  if (clearPendingException(env, "int array read")) return {};
  return out;
}

}  // namespace engine::jni
