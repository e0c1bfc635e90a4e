#pragma once
// A navigator that keeps where it was sent.
#include "vt/common/viewmodels/INavigator.h"

#include <cstdint>
#include <vector>

namespace TestSupport
{

class RecordingNavigator final : public Vt::Common::ViewModels::INavigator
{
public:
    void NavigateTo(std::int32_t where) override { targets.push_back(where); }
    std::vector<std::int32_t> targets;
};

} // namespace TestSupport
