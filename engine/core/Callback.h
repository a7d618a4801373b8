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
template <class... Args>
class Delegate {
public:
    Delegate() = default;

    template <class C>
    static Delegate Bind(C* target, void (C::*method)(Args...)) {
        Delegate d;
        d.target_ = static_cast<const void*>(target);
        static_assert(sizeof(method) <= sizeof(d.key_), "member pointer too large");
        std::memcpy(d.key_, &method, sizeof(method));
        d.fn_ = [target, method](Args... a) { (target->*method)(std::forward<Args>(a)...); };
        return d;
    }
    template <class C>
    static Delegate Bind(const C* target, void (C::*method)(Args...) const) {
        Delegate d;
        d.target_ = static_cast<const void*>(target);
        std::memcpy(d.key_, &method, sizeof(method));
        d.fn_ = [target, method](Args... a) { (target->*method)(std::forward<Args>(a)...); };
        return d;
    }
    static Delegate Function(void (*fn)(Args...)) {
        Delegate d;
        d.target_ = nullptr;
        std::memcpy(d.key_, &fn, sizeof(fn));
        d.fn_ = fn;
        return d;
    }
    // A lambda identified by (owner, tag): remove it again with a delegate built from the same pair.
    template <class F>
    static Delegate Lambda(const void* owner, const void* tag, F&& f) {
        Delegate d;
        d.target_ = owner;
        std::memcpy(d.key_, &tag, sizeof(tag));
        d.fn_ = std::forward<F>(f);
        return d;
    }

    void operator()(Args... a) const {
        if (fn_) fn_(std::forward<Args>(a)...);
    }
    [[nodiscard]] bool SameAs(const Delegate& o) const {
        return target_ == o.target_ && std::memcmp(key_, o.key_, sizeof(key_)) == 0;
    }
    [[nodiscard]] const void* target() const { return target_; }
    explicit operator bool() const { return static_cast<bool>(fn_); }

private:
    const void* target_ = nullptr;
    unsigned char key_[16] = {};
    std::function<void(Args...)> fn_;
};

// Multicast. Invocation runs the list as it was when the call started (copy-on-write), so a
// handler may add or remove listeners without affecting the running call, and calls do not allocate.
template <class... Args>
class Callback {
public:
    using DelegateType = Delegate<Args...>;
    Callback() = default;
    Callback(DelegateType d) { Add(std::move(d)); }  // NOLINT

    void Add(DelegateType d) {
        auto next = std::make_shared<std::vector<DelegateType>>(list_ ? *list_ : std::vector<DelegateType>{});
        next->push_back(std::move(d));
        list_ = std::move(next);
    }
    // Removes the last occurrence; removing something not present changes nothing.
    void Remove(const DelegateType& d) {
        if (!list_) return;
        for (size_t i = list_->size(); i-- > 0;) {
            if ((*list_)[i].SameAs(d)) {
                auto next = std::make_shared<std::vector<DelegateType>>(*list_);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                if (next->empty()) next.reset();
                list_ = std::move(next);
                return;
            }
        }
    }
    void Add(const Callback& other) {
        if (other.list_)
            for (auto& d : *other.list_) Add(d);
    }
    void Remove(const Callback& other) {
        if (other.list_)
            for (auto& d : *other.list_) Remove(d);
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
    void Clear() { list_.reset(); }

private:
    std::shared_ptr<const std::vector<DelegateType>> list_;
};

}  // namespace rq
