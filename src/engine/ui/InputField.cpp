/*
 * Edits one line of UTF-8 text for the single field that has the focus. `focus` claims it and
 * starts text input, `onUpdate` applies the frame's keystrokes and reports a change, and
 * `onLateUpdate` rebuilds the label around the caret. `endEdit` gives up the focus and invokes
 * `onEndEdit`, while disabling the field gives it up without that event.
 */
#include "engine/ui/InputField.h"

#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/PlainText.h"
#include "engine/ui/Text.h"

namespace {

InputField* focusedField = nullptr;

bool continuesCharacter(const std::string& text, std::size_t at) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so the caret must not stop before
    // one.
    return at < text.size() && (text[at] & 0xc0) == 0x80;
}

std::size_t characterAfter(const std::string& text, std::size_t at) {
    if (at < text.size()) ++at;
    while (continuesCharacter(text, at)) ++at;
    return at;
}

std::size_t characterBefore(const std::string& text, std::size_t at) {
    if (at > 0) --at;
    while (at > 0 && continuesCharacter(text, at)) --at;
    return at;
}

}  // namespace

bool InputField::focused() const {
    return focusedField == this;
}

void InputField::focus() {
    if (focused() || !listening()) return;
    // The old field must end while it still holds the focus: its `onDisable` does nothing
    // otherwise, and its `endText` has to come before the new `beginText`.
    if (focusedField) focusedField->endEdit();
    focusedField = this;
    bytesAfterCaret_ = 0;
    const Rect area = transformed(object().worldMatrix(), object().rect());
    input::beginText({pointer::toScreen(area.min), pointer::toScreen(area.max)});
}

void InputField::onDisable() {
    if (!focused()) return;
    focusedField = nullptr;
    input::endText();
}

void InputField::endEdit() {
    // The focus goes first, so a listener may already focus a field again.
    onDisable();
    onEndEdit.invoke(text);
}

void InputField::onPointerClick(const PointerEvent&) {
    focus();
}

void InputField::onUpdate() {
    if (!focused()) return;
    const std::string before = text;
    bool ends = !interactable || (input::rawPointer().pressed && !pressed());
    for (const input::Keystroke& stroke : input::keystrokes()) {
        // Enter is noted before typing, so "a", Enter, "b" in one frame leaves only "a".
        ends = ends || stroke.kind == input::Keystroke::Kind::Enter;
        if (!ends) type(stroke);
    }
    if (text != before) onChange.invoke(text);
    // `onChange` comes before `onEndEdit`, and its listener may have taken the focus away already.
    if (ends && focused()) endEdit();
}

std::size_t InputField::caret() const {
    // When the game writes a shorter text the count can exceed it, and the caret then goes to the
    // start.
    std::size_t at = text.size() - std::min(bytesAfterCaret_, text.size());
    while (continuesCharacter(text, at)) ++at;
    return at;
}

void InputField::type(const input::Keystroke& stroke) {
    using Kind = input::Keystroke::Kind;
    const std::size_t at = caret(), previous = characterBefore(text, at), next = characterAfter(text, at);
    switch (stroke.kind) {
    case Kind::Text:
        return insert(stroke.text);
    case Kind::Backspace:
        // The bytes after the caret are untouched, so their count still holds; Delete has to count
        // again.
        text.erase(previous, at - previous);
        break;
    case Kind::Delete:
        text.erase(at, next - at);
        bytesAfterCaret_ = text.size() - at;
        break;
    case Kind::Left:
        bytesAfterCaret_ = text.size() - previous;
        break;
    case Kind::Right:
        bytesAfterCaret_ = text.size() - next;
        break;
    case Kind::Home:
        bytesAfterCaret_ = text.size();
        break;
    case Kind::End:
    case Kind::Enter:
        bytesAfterCaret_ = 0;
    }
}

void InputField::insert(const std::string& typed) {
    for (std::size_t at = 0; at < typed.size(); at = characterAfter(typed, at)) {
        const std::string character = typed.substr(at, characterAfter(typed, at) - at);
        const unsigned char lead = character[0];
        // The byte must be unsigned: as a negative number, the lead of any non-ASCII character
        // would be dropped as a control.
        if (lead < ' ' || (digitsOnly && (lead < '0' || lead > '9'))) continue;
        // The first character that does not fit ends the insertion, so that no shorter one after
        // it slips in.
        if (maxLength > 0 && utf16Length(text) + utf16Length(character) > maxLength) return;
        text.insert(caret(), character);
    }
}

void InputField::onLateUpdate() {
    // The field holds what was typed or given, which may be another's; its markup is drawn as letters.
    const std::string_view held = text;
    const std::size_t at = caret();
    label->text = escapeMarkup(held.substr(0, at));
    label->caret = -1;
    if (focused()) {
        label->text += escapeMarkup(input::composition());
        // Escaping makes the label longer than `text`, so the caret is measured in the label and
        // not taken from `at`.
        label->caret = static_cast<int>(label->text.size());
    }
    label->text += escapeMarkup(held.substr(at));
    if (placeholder) placeholder->setEnabled(label->text.empty());
}

COMPONENT(InputField) {
    FIELD(interactable);
    FIELD(text);
    FIELD(maxLength);
    FIELD(digitsOnly);
    FIELD(label);
    OPTIONAL_FIELD(placeholder);
    FIELD(onChange);
    FIELD(onEndEdit);
}
