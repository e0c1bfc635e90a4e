#pragma once
// A device selector that records what the page asks of it; its refresh can be held open.
#include "vt/devicescontrol/viewmodels/IDeviceSelector.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace TestSupport
{

class FakeDeviceSelector : public Vt::DevicesControl::ViewModels::IDeviceSelector
{
public:
    bool IsPaneOpen() const override { return isPaneOpen; }
    void SetIsPaneOpen(bool isOpen) override { isPaneOpen = isOpen; }
    void Activate() override { ++activations; }
    Vt::Lib::Task<> Deactivate() override
    {
        ++deactivations;
        return Vt::Lib::Task<>::Completed();
    }
    Vt::Lib::Task<> Refresh(std::uint32_t now) override
    {
        refreshes.push_back(now);
        if (pendingRefresh)
            return pendingRefresh->GetTask();
        return Vt::Lib::Task<>::Completed();
    }

    bool isPaneOpen = false;
    int activations = 0;
    int deactivations = 0;
    std::vector<std::uint32_t> refreshes;
    std::optional<Vt::Lib::TaskCompletionSource<>> pendingRefresh;
};

} // namespace TestSupport
