#pragma once

#include <optional>
#include <set>

#include "engine/scene/Component.h"
#include "net/protocal/Mail.h"
#include "social/friends/RecycledRows.h"

/// Youjian: the mailbox, on the fourth tab of the social panel, and the reader of one mail: `home().mail()`. Reading a
/// mail is free; its main button claims the attachment ("领  取") or, for a mail without one, discards it ("删  除").
/// The list keeps the mails it shows and makes rows only for those in view.
class MailPanel : public Component {
public:
    /// The tab's page, the template of a row, the reader, and the template of an attachment's cell.
    Ref<Object> SystemMailContent, MailPre, mailcontent, PropPre;
    /// 1 once the player has opened the mailbox in this home scene: from then on each load redraws the list.
    int showmailtype = 0;

    /// Empties the list and asks for the mailbox.
    void ShowYoujian();
    /// Draws the list from the mailbox as last loaded.
    void setmail();
    void showEmpty(bool empty);
    void OpenMailContent(const UserMail& mail);
    void CloseMailContent();
    bool isReaderOpen() const;

    static constexpr float rowPitch = 223, rowWidth = 868, listWidth = 933, listPadding = 16;

private:
    Ref<Object> list() const;
    RecycledRows& rows();
    void bindRow(const Ref<Object>& row, int index);
    /// Rows come in from the left one after another, as far as the list shows.
    void enter();
    void fillCell(const Ref<Object>& cell, const std::string& item);
    void claim(const UserMail& mail);
    /// The claimed mails leave their places, and those below move up; the list stays where it was scrolled to.
    void closeGaps();

    /// In the rows' order: the mailbox as it was drawn.
    List<UserMail> shown_;
    /// The mails claimed since, whose places stay empty until a claim is answered.
    std::set<int> claimed_;
    /// Made once the scene has given the template.
    std::optional<RecycledRows> rows_;
    /// The mail that the reader was last opened on.
    int readerMail_ = 0;
};
