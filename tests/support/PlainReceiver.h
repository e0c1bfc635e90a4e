#pragma once
// A status receiver with the framework's four report types and nothing of a model's own.
#include "vt/device/models/impl/StatusReceiver.h"

namespace TestSupport
{

class PlainReceiver final : public Vt::Device::Models::Impl::StatusReceiver
{
public:
    PlainReceiver() : StatusReceiver(0, 0) {}
};

} // namespace TestSupport
