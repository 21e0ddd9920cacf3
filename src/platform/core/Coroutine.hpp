#pragma once

// libc++ 13, the web build's standard library, ships coroutines only under std::experimental; clang 14
// finds the traits there too. Routines name the types through this one alias.
#if __has_include(<coroutine>)
#include <coroutine>
namespace coro = std;
#else
#include <experimental/coroutine>
namespace coro = std::experimental;
#endif
