#pragma once
// The whole program started in the "Czarny" theme, active, with its style-editing handler at hand:
// where the style-editing tests of the whole program begin.

#include "app/ApplicationStylesQ4Classic.h"
#include "styles/engine/ApplicationStylesContainer.h"
#include "styles/engine/StylesContainer.h"
#include "styles/ui/StyleEditModeHandler.h"
#include "tests/app/ClassicAppFixture.h"
#include "workspace/ui/PulpitFrame.h"

#include <QApplication>

#include <gtest/gtest.h>

class StyleEditingAppFixture : public ClassicAppFixture
{
protected:
    ~StyleEditingAppFixture() override { StylesContainer::Release(); }

    void SetUp() override
    {
        ASSERT_TRUE(Start());
        Frame().OnActivateApp(true);
        ApplicationStylesQ4Classic::Instance()->GetApplicationStyles().SelectStyleByName(QStringLiteral("Czarny"));
        handler = dynamic_cast<StyleEditModeHandler*>(Mediator().GetStyleEditModeHandler());
        ASSERT_NE(handler, nullptr);
    }

    void TearDown() override { Exit(); }

    // The frame on screen at the size the program is tried at, and active, for tests that read
    // what it paints or send it keys.
    void ShowFrame()
    {
        Frame().resize(1600, 1000);
        Frame().show();
        QApplication::setActiveWindow(&Frame());
    }

    StyleEditModeHandler* handler = nullptr;
};
