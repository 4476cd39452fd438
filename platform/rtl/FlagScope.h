// TFlagScope: sets a flag for the length of a scope and clears it however the scope is left (a
// return, an exception), for the "already inside" guards of re-entrant code such as Resize.
#pragma once

class TFlagScope {
 public:
  explicit TFlagScope(bool& Flag) : FFlag(Flag) { FFlag = true; }
  ~TFlagScope() { FFlag = false; }
  TFlagScope(const TFlagScope&) = delete;
  TFlagScope& operator=(const TFlagScope&) = delete;

 private:
  bool& FFlag;
};
