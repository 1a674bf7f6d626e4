/*
 * Feeds pointer and wheel events to Input and checks what it reports after each beginFrame, which
 * may hold some events back for the next frame.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(Input, ATapWithinOneFrameIsSpreadOverTwo) {
    Input input;
    input.press({10, 10});
    input.move({12, 10});
    input.release({15, 10});
    input.beginFrame();
    EXPECT_TRUE(input.isPointerPressed() && input.isPointerHeld());
    EXPECT_EQ(input.pointerPosition(), Vec2(10, 10));
    input.beginFrame();
    EXPECT_TRUE(input.isPointerReleased() && !input.isPointerHeld());
    // The move to 12 and the release at 15 merge into one step of 15 - 10 = 5.
    EXPECT_EQ(input.touches().at(0).delta, Vec2(5, 0));
    input.beginFrame();
    EXPECT_TRUE(input.touches().empty());
}

TEST(Input, TwoFingersOrTheWheelPinch) {
    Input input;
    input.turnWheel(1);
    input.beginFrame();
    EXPECT_GT(input.pinch(), 0);
    input.consumeWheel();
    EXPECT_EQ(input.pinch(), 0);

    input.press({100, 0}, 1);
    input.press({200, 0}, 2);
    input.move({170, 0}, 2);
    input.beginFrame();
    // The second frame brings the move: the gap shrinks from 100 to 70, hence -30.
    input.beginFrame();
    EXPECT_EQ(input.pinch(), -30);
}
