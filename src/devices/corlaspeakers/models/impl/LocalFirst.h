#pragma once
// The steps of every local-first sender: when the local copy's setter changed the value, stamp
// the copy, send the command and raise the code a report would raise for it; otherwise nothing.
#include "devices/corlaspeakers/models/raw/State.h"
#include "vt/lib/Event.h"

namespace Devices::CorlaSpeakers::Models::Impl
{

template <typename TCode, typename TSend>
void SendChange(bool changed, Raw::State& local, TSend&& send, const Vt::Lib::Event<TCode>& event, TCode code)
{
    if (!changed)
        return;
    local.Touch();
    send();
    event.Raise(code);
}

} // namespace Devices::CorlaSpeakers::Models::Impl
