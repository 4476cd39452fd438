// Expecting an exception with its message:
//
//   EXPECT_THROW_MESSAGE(StrToInt("abc"), EConvertError, "'abc' is not a valid integer value");
//   EXPECT_THROW_CONTAINING(list.LoadFromFile(name), EFOpenError, name);
//   if (auto e = ExpectThrows<EReadError>([&] { ParseDescription(text, "X"); }))
//     EXPECT_EQ(e->Line(), 3);
//
// Nothing thrown, another type thrown or another message is a test failure at the caller's line
// that says what came instead.
#pragma once

#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <exception>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <typeinfo>

namespace expect_throw {

// "EConvertError" rather than the mangled "14EConvertError".
inline std::string TypeName(const std::type_info& Type) {
  int status = 0;
  char* plain = abi::__cxa_demangle(Type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && plain != nullptr ? plain : Type.name();
  std::free(plain);
  return name;
}

inline std::string Describe(std::exception_ptr Thrown) {
  try {
    std::rethrow_exception(Thrown);
  } catch (const std::exception& e) {
    return TypeName(typeid(e)) + " (\"" + e.what() + "\")";
  } catch (...) {
    return "an exception that is no std::exception";
  }
}

}  // namespace expect_throw

// Runs Statement and returns the E it throws; anything else is a failure and gives nothing.
template <class E, class Statement>
std::optional<E> ExpectThrows(Statement&& Run,
                              std::source_location Where = std::source_location::current()) {
  try {
    Run();
  } catch (const E& e) {
    return e;
  } catch (...) {
    ADD_FAILURE_AT(Where.file_name(), static_cast<int>(Where.line()))
        << "expected " << expect_throw::TypeName(typeid(E)) << ", got "
        << expect_throw::Describe(std::current_exception());
    return std::nullopt;
  }
  ADD_FAILURE_AT(Where.file_name(), static_cast<int>(Where.line()))
      << "expected " << expect_throw::TypeName(typeid(E)) << ", nothing was thrown";
  return std::nullopt;
}

// Whether Run throws an E whose message is Message (Whole) or holds it (!Whole).
template <class E, class Statement>
::testing::AssertionResult ThrowsWithMessage(Statement&& Run, std::string_view Message,
                                             bool Whole) {
  try {
    Run();
  } catch (const E& e) {
    const std::string_view got = e.what();
    if (Whole ? got == Message : got.find(Message) != std::string_view::npos)
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the message is \"" << got << "\", expected "
                                         << (Whole ? "" : "it to hold ") << "\"" << Message << "\"";
  } catch (...) {
    return ::testing::AssertionFailure()
           << "expected " << expect_throw::TypeName(typeid(E)) << ", got "
           << expect_throw::Describe(std::current_exception());
  }
  return ::testing::AssertionFailure()
         << "expected " << expect_throw::TypeName(typeid(E)) << ", nothing was thrown";
}

#define EXPECT_THROW_MESSAGE(statement, E, message) \
  EXPECT_TRUE(ThrowsWithMessage<E>([&] { statement; }, message, true))
#define EXPECT_THROW_CONTAINING(statement, E, part) \
  EXPECT_TRUE(ThrowsWithMessage<E>([&] { statement; }, part, false))
