#pragma once
// A small message relay: Send hands sender, message and parameter to the handler, at once, on
// the calling thread. Mailbox<> is untyped; Mailbox<TSender, TMessage> types the first two.
#include <any>
#include <functional>
#include <utility>

namespace Vt::Lib
{

template <typename TSender = std::any, typename TMessage = std::any> class Mailbox
{
public:
    using MessageHandler =
        std::function<void(const TSender& sender, const TMessage& message, const std::any& parameter)>;

    explicit Mailbox(MessageHandler handler) : m_handler(std::move(handler)) {}

    void Send(const TSender& sender, const TMessage& message, const std::any& parameter = {}) const
    {
        if (m_handler)
            m_handler(sender, message, parameter);
    }

private:
    MessageHandler m_handler;
};

} // namespace Vt::Lib
