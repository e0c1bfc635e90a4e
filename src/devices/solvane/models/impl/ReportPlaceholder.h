#pragma once
// Stands in for a state whose report this model does not read yet: it takes every body of its
// report, so the report is not asked for again and again (and the others are still asked), and
// keeps nothing; its preset block is neither written nor read.
#include <cstdint>
#include <span>

namespace Devices::Solvane::Models::Impl
{

class ReportPlaceholder final
{
public:
    bool OnReportReceived(std::span<const std::uint8_t>) { return true; }
};

} // namespace Devices::Solvane::Models::Impl
