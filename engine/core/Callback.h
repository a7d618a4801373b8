// Multicast callbacks without result. A listener is identified by its target object and method,
// so a freshly made callback for the same method removes an earlier registration.
#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace rq {

// One bound listener: a target plus a method, or a free function/lambda with an explicit key.
// A method or a function is kept in place (its pointer in the key, called through a trampoline),
// so making, copying and calling those delegates never allocates; only a lambda is held in a
// std::function, which keeps small captures (a pointer or two) in place too.
template <class... Args>
class Delegate {
public:
    Delegate() = default;

    template <class C>
    static Delegate Bind(C* target, void (C::*method)(Args...)) {
        return Bound<C, void (C::*)(Args...)>(target, method);
    }
    template <class C>
    static Delegate Bind(const C* target, void (C::*method)(Args...) const) {
        return Bound<const C, void (C::*)(Args...) const>(target, method);
    }
    static Delegate Function(void (*fn)(Args...)) {
        Delegate d;
        d.target_ = nullptr;
        std::memcpy(d.key_, &fn, sizeof(fn));
        if (fn)
            d.call_ = [](const Delegate& self, Args... a) {
                void (*f)(Args...);
                std::memcpy(&f, self.key_, sizeof(f));
                f(std::forward<Args>(a)...);
            };
        return d;
    }
    // A lambda identified by (owner, tag): remove it again with a delegate built from the same pair.
    template <class F>
    static Delegate Lambda(const void* owner, const void* tag, F&& f) {
        Delegate d;
        d.target_ = owner;
        std::memcpy(d.key_, &tag, sizeof(tag));
        d.fn_ = std::forward<F>(f);
        if (d.fn_) d.call_ = [](const Delegate& self, Args... a) { self.fn_(std::forward<Args>(a)...); };
        return d;
    }

    void operator()(Args... a) const {
        if (call_) call_(*this, std::forward<Args>(a)...);
    }
    [[nodiscard]] bool SameAs(const Delegate& o) const {
        return target_ == o.target_ && std::memcmp(key_, o.key_, sizeof(key_)) == 0;
    }
    [[nodiscard]] const void* target() const { return target_; }
    explicit operator bool() const { return call_ != nullptr; }

private:
    template <class C, class M>
    static Delegate Bound(C* target, M method) {
        Delegate d;
        d.target_ = static_cast<const void*>(target);
        static_assert(sizeof(method) <= sizeof(d.key_), "member pointer too large");
        std::memcpy(d.key_, &method, sizeof(method));
        d.call_ = [](const Delegate& self, Args... a) {
            M m;
            std::memcpy(&m, self.key_, sizeof(m));
            (static_cast<C*>(const_cast<void*>(self.target_))->*m)(std::forward<Args>(a)...);
        };
        return d;
    }

    const void* target_ = nullptr;
    unsigned char key_[16] = {};
    void (*call_)(const Delegate&, Args...) = nullptr;
    std::function<void(Args...)> fn_;  // lambdas only
};

// Multicast. Invocation runs the list as it was when the call started (copy-on-write), so a
// handler may add or remove listeners without affecting the running call, and calls do not allocate.
// A list no call or copy shares is changed in place, so a listener that comes and goes (a button
// pressed, a pooled object switched on and off) reuses the room it had.
template <class... Args>
class Callback {
public:
    using DelegateType = Delegate<Args...>;
    Callback() = default;
    Callback(DelegateType d) { Add(std::move(d)); }  // NOLINT

    void Add(DelegateType d) { Writable().push_back(std::move(d)); }
    // Removes the last occurrence; removing something not present changes nothing.
    void Remove(const DelegateType& d) {
        if (!list_) return;
        for (size_t i = list_->size(); i-- > 0;) {
            if ((*list_)[i].SameAs(d)) {
                std::vector<DelegateType>& list = Writable();
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }
    void Add(const Callback& other) {
        if (!other.list_) return;
        auto keep = other.list_;  // `other` may be this very callback
        for (auto& d : *keep) Add(d);
    }
    void Remove(const Callback& other) {
        if (!other.list_) return;
        auto keep = other.list_;
        for (auto& d : *keep) Remove(d);
    }
    template <class C>
    void Add(C* target, void (C::*method)(Args...)) { Add(DelegateType::Bind(target, method)); }
    template <class C>
    void Remove(C* target, void (C::*method)(Args...)) { Remove(DelegateType::Bind(target, method)); }

    Callback& operator+=(DelegateType d) { Add(std::move(d)); return *this; }
    Callback& operator-=(const DelegateType& d) { Remove(d); return *this; }

    void Invoke(Args... a) const {
        if (!list_) return;
        std::shared_ptr<const std::vector<DelegateType>> snapshot = list_;
        for (const auto& d : *snapshot) d(a...);
    }
    void operator()(Args... a) const { Invoke(a...); }
    [[nodiscard]] bool empty() const { return !list_ || list_->empty(); }
    [[nodiscard]] size_t count() const { return list_ ? list_->size() : 0; }
    explicit operator bool() const { return !empty(); }
    void Clear() {
        if (list_ && list_.use_count() == 1) list_->clear();
        else list_.reset();
    }

private:
    // The list to change: this one when nothing else holds it, else a copy of it (running calls
    // and copies of the callback keep the list they had).
    std::vector<DelegateType>& Writable() {
        if (!list_) list_ = std::make_shared<std::vector<DelegateType>>();
        else if (list_.use_count() > 1) list_ = std::make_shared<std::vector<DelegateType>>(*list_);
        return *list_;
    }

    std::shared_ptr<std::vector<DelegateType>> list_;
};

}  // namespace rq
