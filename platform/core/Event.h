// Event.h: a multicast list of handlers, raised synchronously in the order they were added.
#pragma once

#include <functional>
#include <utility>
#include <vector>

/// Handlers are plain callables; a handler added twice is called twice, an empty one is ignored
/// (id 0). Add returns an id for Remove, since std::function values cannot be compared.
/// Raise calls a snapshot of the list, so a handler may add or remove handlers: the change
/// applies from the next Raise. An exception from a handler ends the raise and goes to the
/// caller (the engine reports it around the calling callback, the pointer dispatcher around a
/// widget's). A handler that captures an engine object should hold a Ref, since a list may
/// outlive scene loads; widgets do not copy their handlers when instantiated.
///
/// The game's events use Add/Remove/Raise; widgets expose theirs under the listener names
/// (AddListener, RemoveListener, Invoke), which are the same operations.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    int Add(Handler h) {
        if (!h) return 0;
        handlers_.push_back({++lastId_, std::move(h)});
        return lastId_;
    }
    /// Removes the handler added under id; an unknown id changes nothing.
    void Remove(int id) {
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it)
            if (it->first == id) {
                handlers_.erase(it);
                return;
            }
    }
    void Clear() { handlers_.clear(); }
    std::size_t Count() const { return handlers_.size(); }

    /// Calls every handler in order of addition.
    void Raise(Args... args) const {
        auto snapshot = handlers_;
        for (auto& [id, h] : snapshot) h(args...);
    }
    void operator()(Args... args) const { Raise(args...); }

    int AddListener(Handler h) { return Add(std::move(h)); }
    void RemoveListener(int id) { Remove(id); }
    void RemoveAllListeners() { Clear(); }
    int ListenerCount() const { return static_cast<int>(Count()); }
    void Invoke(Args... args) const { Raise(args...); }

private:
    std::vector<std::pair<int, Handler>> handlers_;
    int lastId_ = 0;
};
