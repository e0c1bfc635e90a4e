#pragma once
// The callback types in which the system declares its events. Each event is an Event<...> of
// the same argument list; the table in docs/foundation.md maps one to the other.
#include <functional>

namespace Vt::Lib
{

class NativeReader;
class NativeWriter;

// Arguments by value: Handler<>, Handler<T>, Handler<T1, T2>.
template <typename... Args> using Handler = std::function<void(Args...)>;

// The handler sees the caller's value and cannot change it.
template <typename T, typename... Data> using InHandler = std::function<void(const T&, Data...)>;

// The handler may change the caller's value.
template <typename T, typename... Data> using RefHandler = std::function<void(T&, Data...)>;

// A reader positioned on the received data to parse (the reader reads through const).
template <typename... Param> using ReadHandler = std::function<void(const NativeReader&, const Param&...)>;

// A writer positioned where the handler writes (the writer writes through const).
template <typename... Param> using WriteHandler = std::function<void(const NativeWriter&, const Param&...)>;

} // namespace Vt::Lib
