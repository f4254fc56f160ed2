#pragma once

#include <any>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace kibu {

// The service registry: a table from a type to its recipe. A lazy singleton is built on its
// first lookup and shared until the registry ends; a factory builds a new instance per lookup.
class ServiceLocator {
public:
    template <class T>
    using Recipe = std::function<std::unique_ptr<T>(ServiceLocator&)>;

    ServiceLocator() = default;
    ServiceLocator(const ServiceLocator&) = delete;
    ServiceLocator& operator=(const ServiceLocator&) = delete;
    ~ServiceLocator() {
        for (auto& [type, entry] : entries_)
            entry.instance.reset();
        // Later singletons may hold references to earlier ones: end them in reverse order.
        while (!built_.empty()) {
            built_.back().reset();
            built_.pop_back();
        }
    }

    template <class T>
    void registerLazySingleton(Recipe<T> recipe) {
        entries_[typeid(T)] = Entry{Kind::singleton, std::move(recipe), {}};
    }

    // An instance built before registration (an opened store); it is returned as is.
    template <class T>
    void registerInstance(std::shared_ptr<T> instance) {
        entries_[typeid(T)] = Entry{Kind::singleton, Recipe<T>{}, instance};
    }

    // Lookups of Interface give the singleton of Impl, built on the first lookup of either.
    template <class Interface, class Impl>
    void registerAlias() {
        Entry entry{Kind::singleton, Recipe<Interface>{}, {}};
        entry.alias = [](ServiceLocator& s) -> void* {
            return static_cast<Interface*>(&s.get<Impl>());
        };
        entries_[typeid(Interface)] = std::move(entry);
    }

    template <class T>
    void registerFactory(Recipe<T> recipe) {
        entries_[typeid(T)] = Entry{Kind::factory, std::move(recipe), {}};
    }

    template <class T>
    bool isRegistered() const { return entries_.count(typeid(T)) != 0; }

    // The singleton of T, built now if this is its first lookup.
    template <class T>
    T& get() {
        Entry& entry = find<T>(Kind::singleton);
        if (entry.alias)
            return *static_cast<T*>(entry.alias(*this));
        if (!entry.instance) {
            std::shared_ptr<T> made = std::any_cast<Recipe<T>&>(entry.recipe)(*this);
            // The recipe may have looked up other types, which can rehash the table.
            Entry& again = find<T>(Kind::singleton);
            again.instance = made;
            built_.push_back(made);
            return *made;
        }
        return *std::static_pointer_cast<T>(entry.instance);
    }

    // A new instance of a factory-registered T.
    template <class T>
    std::unique_ptr<T> make() {
        return std::any_cast<Recipe<T>>(find<T>(Kind::factory).recipe)(*this);
    }

private:
    enum class Kind { singleton, factory };
    struct Entry {
        Kind kind;
        std::any recipe;
        std::shared_ptr<void> instance;
        std::function<void*(ServiceLocator&)> alias;
    };

    template <class T>
    Entry& find(Kind kind) {
        auto it = entries_.find(typeid(T));
        if (it == entries_.end())
            throw std::logic_error(std::string("not registered: ") + typeid(T).name());
        if (it->second.kind != kind)
            throw std::logic_error(std::string("registered as the other kind: ") + typeid(T).name());
        return it->second;
    }

    std::unordered_map<std::type_index, Entry> entries_;
    std::vector<std::shared_ptr<void>> built_;
};

} // namespace kibu
