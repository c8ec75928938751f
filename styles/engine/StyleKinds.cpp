/*
 * Keeps a map from style type to the kind's type name, a creator of new default styles and an
 * optional default source. The map is built on first use with the library's kinds. Register adds
 * more kinds and SetDefaultStyleSource attaches sources. The Create, TypeName, Types, DefaultStyle
 * and SourceStyle lookups only read the map.
 */
#include "styles/engine/StyleKinds.h"

#include "styles/engine/StyleChartElement.h"
#include "styles/engine/StyleChartWindow.h"
#include "styles/engine/StyleDetails.h"
#include "styles/engine/StyleFormation.h"
#include "styles/engine/StyleOffers.h"
#include "styles/engine/StyleTable.h"
#include "styles/engine/StyleTextField.h"
#include "styles/engine/StyleTransactionList.h"
#include "styles/engine/StyleTransactionsMonitor.h"

#include <map>

namespace
{
struct Kind
{
    QString typeName;
    StyleKinds::Creator creator;
    StyleKinds::Creator defaultSource;
};

// The creator makes a new instance on each call. An existing entry for the type is replaced, and
// the default source starts empty.
template <class TStyle>
void AddKind(std::map<StyleType, Kind>& kinds)
{
    kinds[TStyle::Type] = Kind{TStyle::TypeName, [] { return std::make_shared<TStyle>(); }, {}};
}

// A function-local static, so the built-in kinds are in place before any lookup or Register call
// runs.
std::map<StyleType, Kind>& Kinds()
{
    static std::map<StyleType, Kind> kinds = [] {
        std::map<StyleType, Kind> builtIn;
        AddKind<StyleTextField>(builtIn);
        AddKind<StyleTable>(builtIn);
        AddKind<StyleTransactionList>(builtIn);
        AddKind<StyleTransactionsMonitor>(builtIn);
        AddKind<StyleDetails>(builtIn);
        AddKind<StyleOffers>(builtIn);
        AddKind<StyleChartWindow>(builtIn);
        AddKind<StyleChartElement>(builtIn);
        AddKind<StyleFormation>(builtIn);
        return builtIn;
    }();
    return kinds;
}

// The returned pointer stays valid across later insertions, as std::map does not move its
// elements.
const Kind* FindKind(StyleType type)
{
    const auto found = Kinds().find(type);
    return found == Kinds().end() ? nullptr : &found->second;
}
}

bool StyleKinds::Register(StyleType type, const QString& typeName, Creator creator)
{
    // Checks the type first, then scans every kind so that no two share a type name.
    if (!creator || typeName.isEmpty() || FindKind(type))
        return false;
    for (const auto& [registered, kind] : Kinds())
    {
        if (kind.typeName == typeName)
            return false;
    }
    Kinds()[type] = Kind{typeName, std::move(creator), {}};
    return true;
}

std::shared_ptr<StyleBase> StyleKinds::Create(StyleType type)
{
    const Kind* kind = FindKind(type);
    return kind ? kind->creator() : nullptr;
}

// A linear scan by type name; an unknown name gives an empty pointer.
std::shared_ptr<StyleBase> StyleKinds::Create(const QString& typeName)
{
    for (const auto& [type, kind] : Kinds())
    {
        if (kind.typeName == typeName)
            return kind.creator();
    }
    return nullptr;
}

QString StyleKinds::TypeName(StyleType type)
{
    const Kind* kind = FindKind(type);
    return kind ? kind->typeName : QString();
}

// Returned in ascending type order, as the map keeps them.
std::vector<StyleType> StyleKinds::Types()
{
    std::vector<StyleType> types;
    for (const auto& [type, kind] : Kinds())
        types.push_back(type);
    return types;
}

// An unknown type is ignored; passing an empty source removes the kind's source.
void StyleKinds::SetDefaultStyleSource(StyleType type, Creator source)
{
    const auto found = Kinds().find(type);
    if (found != Kinds().end())
        found->second.defaultSource = std::move(source);
}

std::shared_ptr<StyleBase> StyleKinds::DefaultStyle(StyleType type)
{
    const Kind* kind = FindKind(type);
    if (!kind)
        return nullptr;
    // A source that gives nothing falls back to a new default style. An unknown kind returns empty
    // before any source is consulted.
    if (std::shared_ptr<StyleBase> style = SourceStyle(type))
        return style;
    return kind->creator();
}

std::shared_ptr<StyleBase> StyleKinds::SourceStyle(StyleType type)
{
    const Kind* kind = FindKind(type);
    return kind && kind->defaultSource ? kind->defaultSource() : nullptr;
}
