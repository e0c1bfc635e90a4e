#pragma once
// The bindings of one view to its view models, over Notifier::PropertyChanged.
//
// - one-time: evaluated when the view is loaded;
// - one-way: evaluated when loaded, then again whenever the source raises the property's
//   name (or an empty name, which means "everything changed");
// - two-way: one-way, and a change signal of the target writes back to the source.
//
// The view is loaded when it is shown and unloaded when it is hidden; Load and Unload may
// also be called by the parent. While unloaded nothing follows the sources and nothing is
// written back; loading again evaluates every binding afresh, one-time ones included.
// Keep the Bindings as the view's last member, so it stops following before the rest of the
// view goes away. Sources must outlive the view, and raise on the UI thread.
#include "vt/lib/Event.h"
#include "vt/lib/INotifyPropertyChanged.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vt::Controls
{

class Bindings : public QObject
{
    Q_OBJECT

public:
    explicit Bindings(QWidget& view);
    ~Bindings() override;

    void OneTime(std::function<void()> update);
    void OneWay(const Vt::Lib::INotifyPropertyChanged& source, std::string_view property,
                std::function<void()> update);

    // As OneWay; in addition every emission of the target's signal calls writeBack, except
    // while this binding is itself updating the target (no echo back to the source).
    template <typename Target, typename Signal>
    void TwoWay(const Vt::Lib::INotifyPropertyChanged& source, std::string_view property,
                std::function<void()> update, Target* target, Signal signal, std::function<void()> writeBack)
    {
        const std::size_t index = Add(&source, property, std::move(update));
        connect(target, signal, this,
                [this, index, writeBack = std::move(writeBack)]
                {
                    if (m_loaded && !m_entries[index].updating)
                        writeBack();
                });
    }

    void Load();
    void Unload();
    // Evaluates every binding again, as a new load does.
    void Refresh();
    bool IsLoaded() const { return m_loaded; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry
    {
        const Vt::Lib::INotifyPropertyChanged* source; // null for a one-time binding
        std::string property;
        std::function<void()> update;
        bool updating = false;
    };

    std::size_t Add(const Vt::Lib::INotifyPropertyChanged* source, std::string_view property,
                    std::function<void()> update);
    void Evaluate(Entry& entry);
    void Follow(const Vt::Lib::INotifyPropertyChanged& source);
    void OnPropertyChanged(const Vt::Lib::INotifyPropertyChanged* source, std::string_view name);

    QPointer<QWidget> m_view;
    // A deque, so that an update may add bindings without moving the running one.
    std::deque<Entry> m_entries;
    std::vector<std::pair<const Vt::Lib::INotifyPropertyChanged*, Vt::Lib::Subscription>> m_followed;
    bool m_loaded = false;
};

} // namespace Vt::Controls
