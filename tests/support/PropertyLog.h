/*
 * Subscribes to a source on construction and appends each raised name to a list that tests read
 * directly or through Count.
 */
#pragma once
// The property names a view model raised, in order.
#include "vt/lib/INotifyPropertyChanged.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace TestSupport
{

class PropertyLog
{
public:
    explicit PropertyLog(const Vt::Lib::INotifyPropertyChanged& source)
        : m_subscription(
              source.PropertyChanged().Subscribe([this](std::string_view name) { names.emplace_back(name); }))
    {
    }
    std::size_t Count(const std::string& name) const
    {
        return static_cast<std::size_t>(std::count(names.begin(), names.end(), name));
    }
    std::vector<std::string> names;

private:
    // Declared after names, so it is set up after the list and destroyed before it.
    Vt::Lib::Subscription m_subscription;
};

} // namespace TestSupport
