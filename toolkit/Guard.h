// Every call from the toolkit into the program's handlers goes through guarded():
// an exception that escapes a handler is shown in a modal message and the
// program goes on, instead of unwinding through Qt's event dispatch.
#pragma once

#include <QString>
#include <exception>
#include <type_traits>

namespace tk {

// Shows the message for an exception that escaped a handler.
void reportEscapedError(const QString& what);

// Runs f; an escaping exception is reported and a value-initialised result returned.
template <class F>
auto guarded(F&& f) -> std::invoke_result_t<F>
{
    using R = std::invoke_result_t<F>;
    try {
        return f();
    } catch (const std::exception& e) {
        reportEscapedError(QString::fromUtf8(e.what()));
    } catch (...) {
        reportEscapedError(QString());
    }
    if constexpr (!std::is_void_v<R>)
        return R{};
}

} // namespace tk
