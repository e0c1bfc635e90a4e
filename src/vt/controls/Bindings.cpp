/*
 * Keeps a view's updates in the order they were added, each tied to a source and a property name,
 * or to no source. Showing the view subscribes once to each distinct source and then runs the
 * updates; a raised name reruns the entries that match it. Hiding drops the subscriptions but
 * keeps the entries, so the next show starts over. m_loaded gates these paths.
 */
#include "vt/controls/Bindings.h"

#include <QEvent>

namespace Vt::Controls
{

Bindings::Bindings(QWidget& view) : m_view(&view)
{
    view.installEventFilter(this);
}

Bindings::~Bindings()
{
    m_followed.clear();
}

void Bindings::OneTime(std::function<void()> update)
{
    Add(nullptr, {}, std::move(update));
}

void Bindings::OneWay(const Vt::Lib::INotifyPropertyChanged& source, std::string_view property,
                      std::function<void()> update)
{
    Add(&source, property, std::move(update));
}

std::size_t Bindings::Add(const Vt::Lib::INotifyPropertyChanged* source, std::string_view property,
                          std::function<void()> update)
{
    m_entries.push_back(Entry{source, std::string(property), std::move(update)});
    // Entries are only appended, so the index that TwoWay's slot holds stays valid.
    const std::size_t index = m_entries.size() - 1;
    if (m_loaded)
    {
        if (source != nullptr)
            Follow(*source);
        Evaluate(m_entries[index]);
    }
    return index;
}

void Bindings::Load()
{
    if (m_loaded)
        return;
    // Set before Refresh, whose loop stops at once while this is false.
    m_loaded = true;
    for (const Entry& entry : m_entries)
        if (entry.source != nullptr)
            Follow(*entry.source);
    Refresh();
}

void Bindings::Unload()
{
    m_loaded = false;
    m_followed.clear();
}

void Bindings::Refresh()
{
    // By index: an update may add bindings.
    for (std::size_t i = 0; i < m_entries.size() && m_loaded; ++i)
        Evaluate(m_entries[i]);
}

void Bindings::Evaluate(Entry& entry)
{
    if (!entry.update)
        return;
    // TwoWay's slot reads this flag, so signals the target emits during the update are not written
    // back.
    entry.updating = true;
    entry.update();
    entry.updating = false;
}

void Bindings::Follow(const Vt::Lib::INotifyPropertyChanged& source)
{
    // One subscription per source, however many of its properties are bound.
    for (const auto& followed : m_followed)
        if (followed.first == &source)
            return;
    m_followed.emplace_back(&source,
                            source.PropertyChanged().Subscribe([this, src = &source](std::string_view name)
                                                               { OnPropertyChanged(src, name); }));
}

void Bindings::OnPropertyChanged(const Vt::Lib::INotifyPropertyChanged* source, std::string_view name)
{
    if (!m_loaded)
        return;
    // m_loaded is tested on each round because an update may hide the view.
    for (std::size_t i = 0; i < m_entries.size() && m_loaded; ++i)
    {
        Entry& entry = m_entries[i];
        if (entry.source == source && (name.empty() || name == entry.property))
            Evaluate(entry);
    }
}

bool Bindings::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_view)
    {
        if (event->type() == QEvent::Show)
            Load();
        else if (event->type() == QEvent::Hide)
            Unload();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace Vt::Controls
