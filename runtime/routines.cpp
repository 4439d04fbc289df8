// The registry of the program's routines by name.
#include "runtime/routines.h"

#include <map>
#include <string>

namespace rt {
namespace {

std::map<std::string, AnyRoutine, std::less<>>& Registry() {
    static std::map<std::string, AnyRoutine, std::less<>> registry;
    return registry;
}

void Register(std::string_view name, AnyRoutine routine) { Registry()[std::string(name)] = routine; }

}  // namespace

void RegisterRoutine(std::string_view name, PlainRoutine routine) { Register(name, routine); }
void RegisterRoutine(std::string_view name, CloseQueryRoutine routine) { Register(name, routine); }
void RegisterRoutine(std::string_view name, MouseRoutine routine) { Register(name, routine); }

AnyRoutine FindRoutine(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? AnyRoutine{} : found->second;
}

bool HasSignature(const AnyRoutine& routine, RoutineKind kind) {
    switch (kind) {
    case RoutineKind::Plain: return std::holds_alternative<PlainRoutine>(routine);
    case RoutineKind::CloseQuery: return std::holds_alternative<CloseQueryRoutine>(routine);
    case RoutineKind::Mouse: return std::holds_alternative<MouseRoutine>(routine);
    }
    return false;
}

void ForgetRoutines() { Registry().clear(); }

}  // namespace rt
