#pragma once

#include <jni.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine::jni {

// Java strings as real UTF-8 (the VM's own "UTF" calls use modified UTF-8,
// which mangles characters outside the BMP and NUL).

// Null-safe: a null string reads as empty. Never leaves an exception pending.
std::string toStdString(JNIEnv* env, jstring text);

// A new local reference, or null (exception cleared) if the VM is out of memory.
jstring newJavaString(JNIEnv* env, std::string_view utf8);

// Each element of a String[]; a null array reads as empty, a null element as "".
std::vector<std::string> toStringList(JNIEnv* env, jobjectArray strings);

// The values of an int[]; a null array reads as empty.
std::vector<int32_t> toIntList(JNIEnv* env, jintArray values);

}  // namespace engine::jni
