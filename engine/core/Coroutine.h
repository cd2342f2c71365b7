#pragma once
// The coroutine support types under one name, whichever header the standard library offers:
// <coroutine> (GCC, newer libc++), or <experimental/coroutine> (the libc++ of clang 14 that
// Emscripten 3.1 ships). The engine spells them engine::coro::... and never names std directly.
#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::coroutine_traits;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
}  // namespace engine::coro
#else
#include <experimental/coroutine>
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace engine::coro
#endif
