/*
 * Bundles two shared formatters, handed over at construction and read through accessors.
 */
#pragma once
// The formatters of a pot and of its pan control.
#include "vt/common/ValueFormatter.h"

#include <memory>
#include <utility>

namespace Vt::Common
{

class PotParams
{
public:
    // Either pointer may be null; it is stored unchecked.
    PotParams(std::shared_ptr<const ValueFormatter> pot, std::shared_ptr<const ValueFormatter> pan)
        : m_potFormatter(std::move(pot)), m_panFormatter(std::move(pan))
    {
    }

    // The reference lives only as long as this object; copy the pointer to keep the formatter
    // longer.
    const std::shared_ptr<const ValueFormatter>& PotFormatter() const { return m_potFormatter; }
    const std::shared_ptr<const ValueFormatter>& PanFormatter() const { return m_panFormatter; }

private:
    std::shared_ptr<const ValueFormatter> m_potFormatter;
    std::shared_ptr<const ValueFormatter> m_panFormatter;
};

} // namespace Vt::Common
