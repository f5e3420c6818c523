#pragma once

#include <string>

// Integer counters in the engine's settings store. Nothing is flushed here:
// the store writes when the app flushes it.

// Adds 1 to the value under `key` (missing counts as 0).
void IncrementItem(const std::string& key);
// Subtracts 1 from the value under `key` (missing counts as 0).
void DecrementItem(const std::string& key);
// The value under `key`, 0 when missing.
int GetValueForKey(const std::string& key);
