#pragma once
// The named styles the program brings with it: a light ("Jasny"), a dark ("Czarny") and a silver
// ("Srebrny") style of every kind of this library, with fixed GUIDs, so that the themes it ships can name them and
// a user's changed copy (same GUID) replaces them when the user's styles load.

#include "platform/modules/StyleType.h"

#include <QString>
#include <QtGlobal>
#include <QUuid>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class StyleBase;

class DefaultStyles
{
public:
    enum class Look
    {
        Light,
        Dark,
        Silver,
    };
    static constexpr Look kLooks[] = {Look::Light, Look::Dark, Look::Silver};
    // Turns a new default style (the light look) into the style of the look.
    using Restyle = std::function<void(StyleBase&, Look)>;

    // A kind registered outside this library (StyleKinds::Register) gets its default styles of
    // every look too. The module names the windows that use the kind, or is empty. A kind
    // already known is kept.
    static void AddKind(StyleType type, const QString& word, const QString& module, Restyle restyle);
    // The main colours of a look, for kinds registered outside this library (0x00BBGGRR).
    struct Colours
    {
        qint32 background;
        qint32 alternate;  // every other row
        qint32 text;
        qint32 rise;
        qint32 fall;
        qint32 lines;
        qint32 highlight;  // under a highlighted row's texts
    };
    static Colours ColoursOf(Look look);
    // A text field in the look's colours on the given background.
    static void RestyleTextField(StyleBase& field, Look look, qint32 background);

    // New styles, not yet in the container (their ids are kOwnStyleId until it adds them).
    static std::vector<std::shared_ptr<StyleBase>> Create();
    static QUuid Guid(StyleType type, Look look);
    static QString Name(StyleType type, Look look);
    // The module name and the GUID of its window style, for the modules whose windows use
    // the kinds of this library.
    static std::vector<std::pair<QString, QUuid>> WindowStyles(Look look);
};
