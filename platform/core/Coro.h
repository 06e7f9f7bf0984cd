// Coro.h: the one place that picks the coroutine header this standard library has.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
namespace coro = std;
#elif __has_include(<experimental/coroutine>)
#include <experimental/coroutine>
namespace coro = std::experimental;
#else
#error "no coroutine support in this standard library"
#endif
