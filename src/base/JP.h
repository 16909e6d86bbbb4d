/*
 * Supplies the game's fixed Japanese wording as compile-time constants, and two notices as
 * functions because those are read from files at run time. Some texts have numbered gaps for the
 * caller to fill, and some carry line breaks and size or colour tags as part of the text. A small
 * template picks a word for a number, with NONE as its fallback.
 */
#pragma once

#include <string>

// The Japanese texts that the game's code shows itself. Fill {0}, {1} and {2} with `Strings::Format`.
namespace VL::JP {

// The legal notices are the operator's, so they are read from resources/text/.
std::string CommercialTransactionsActMessage();
std::string PaymentSercicesActMessage();

// Adjacent literals join with nothing between them, so a line break shows only where \n is
// written. The split here falls inside a word.
inline constexpr char TRANSFER_MESSAGE[] =
    "データ引き継ぎをすることで、\n端末を紛失された場合や、新しい端末に変更した\n場合に、ゲームデータを復旧してプレイで"
    "きます。";
// TRANSFER_MESSAGE with a smaller last line, which says that this can also be done later. The
// shared part is written out twice, so a new wording belongs in both.
inline constexpr char TRANSFER_FIRST_MESSAGE[] =
    "データ引き継ぎをすることで、\n端末を紛失された場合や、新しい端末に変更した\n場合に、ゲームデータを復旧してプレイで"
    "きます。<size=22>\n※後からでも可能です。</size>";
// Asks whether to restore the data that was found; the coloured part warns that making new data
// discards it. The two spaces after the last \n indent the line that follows the ※ mark.
inline constexpr char ACCOUNT_CHECK_MESSAGE[] =
    "以前プレイしていたデータが見つかりました。\nデータを復元しますか？\n<color=#FF4040>※新規にデータを作成する場合\n  "
    "現在のデータは破棄されます。</color>";
inline constexpr char ACCOUNT_CHECK_CONFIRM_MESSAGE[] =
    "本当にデータを破棄してよろしいですか？\n<color=#FF4040>この操作は取り消すことが出来ません。</color>";
inline constexpr char Coin_1st[] = "聖錬石";
// QuestCancelWarningText and QuestCancelMemoryStoneWarningText spell this currency in katakana,
// デル, so a change here does not reach them.
inline constexpr char Coin_2nd[] = "del";
inline constexpr char Regular[] = "レギュラー";
inline constexpr char Dynamis[] = "デュナミス";
// Also what GetESexText gives for a number it does not list.
inline constexpr char NONE[] = "なし";
inline constexpr char Button_OK[] = "OK";
inline constexpr char Button_CANCEL[] = "CANCEL";
inline constexpr char Lv[] = "Lv";
inline constexpr char TotalPower[] = "総戦力";
inline constexpr char Weapon[] = "武器";
inline constexpr char Armor[] = "防具";
inline constexpr char Possession[] = "所持数";
inline constexpr char HP[] = "HP";
inline constexpr char ST[] = "ST";
inline constexpr char Attack[] = "攻撃力";
inline constexpr char MagicAttack[] = "攻魔力";
inline constexpr char Defense[] = "防御力";
inline constexpr char MagicDefense[] = "防魔力";
// Begins with the object particle を, so the name of what was gained must stand directly before it.
inline constexpr char MypageExpPotText[] = "を獲得しました。";
// This and the next three repeat the words of Attack to MagicDefense in separate arrays; changing
// one set leaves the other as it was.
inline constexpr char AttackText[] = "攻撃力";
inline constexpr char MagicAttackText[] = "攻魔力";
inline constexpr char DefenseText[] = "防御力";
inline constexpr char MagicDefenseText[] = "防魔力";
inline constexpr char SelectNumText[] = "選択数";
inline constexpr char Remove[] = "外す";
inline constexpr char Equipment[] = "装備";
inline constexpr char Equipped[] = "装備中";
inline constexpr char EquipmentChangeMessage[] = "装備を変更しました。";
inline constexpr char EquipmentRemoveMessage[] = "装備を解除しました。";
// {0} is the item used up, {1} how many of it and {2} what is extended. 数 follows {2} directly, so
// {2} must be a bare noun: "A", "3" and "B" give "Aを3個使用して、B数を拡張しますか？".
inline constexpr char EquipmentExtendPossessionMessage[] = "{0}を{1}個使用して、{2}数を拡張しますか？";
inline constexpr char CharacterEquipment_OtherCharaAttentionRemoveText[] =
    "他のキャラクターが装備しているものがあります。\n外してもよろしいですか？";
// This label and the next two end in a colon without a space, so a value appended to them touches
// it.
inline constexpr char CharacterInfo_RegularLimit[] = "レギュラー枠:";
inline constexpr char CharacterInfo_ActiveSkillLimit[] = "前衛/後衛スキル枠:";
inline constexpr char CharacterInfo_PassiveSkillLimit[] = "付加スキル枠:";
inline constexpr char GuildReward_WinTitle[] = "勝利報酬";
inline constexpr char GuildReward_ParticipationTitle[] = "参加報酬";
// The counter 人 is already here, so {0} is a bare number: 10 gives "10人参加".
inline constexpr char GuildReward_ActiveParticipationTitle[] = "{0}人参加";
inline constexpr char Join[] = "加入";
inline constexpr char Request[] = "申請";
inline constexpr char Invite[] = "勧誘";
inline constexpr char Approval[] = "承認";
inline constexpr char JoinRequest[] = "加入申請";
inline constexpr char Requesting[] = "申請中";
inline constexpr char GuildInfo[] = "ギルド情報";
inline constexpr char PostName[] = "役職名";
inline constexpr char PostDescription[] = "役職の効果";
inline constexpr char LastLogin[] = "最終ログイン";
inline constexpr char LoginType[] = "ログイン頻度";
inline constexpr char SearchCount[] = "検索数";
inline constexpr char Accept[] = "受諾";
inline constexpr char Start[] = "開始";
inline constexpr char Achievement[] = "達成";
inline constexpr char ReceiveHistory[] = "受取履歴";
inline constexpr char NoHistoryMessage[] = "履歴はありません。";
inline constexpr char PresentBox[] = "プレゼントボックス";
inline constexpr char NoPresentMessage[] = "受け取れるものはありません";
// The general failure; the next text is the one that gives a reason, the limit on how many can be
// held.
inline constexpr char ErrorPresentDataMessage[] = "受取に失敗しましたプレゼントがあります";
inline constexpr char ErrorPresentOverMessage[] = "所持数上限を越えたため受け取れないプレゼントがあります";
// The same greeting as GuildTop_RecruitDegaultMessage, while
// GuildTop_PersonalEdit_DefaultMessageText ends in ！ instead.
inline constexpr char Profile_UserMessage[] = "よろしくお願いします";
// {0} is the quest's title. Without a title the next text is the one to use, as an empty {0} would
// leave bare brackets on a line of their own.
inline constexpr char QuestCancelText[] = "中断しているクエストがあります。\n【{0}】\n再開しますか？";
inline constexpr char QuestCancelText_NoTitle[] = "中断しているクエストがあります。\n再開しますか？";
inline constexpr char QuestCancelWarningText[] =
    "クエストで消費したアイテム、デルは入手できません。\nリタイアしますか？";
// QuestCancelWarningText with one more line: the memory stone in use is consumed too. The ※ stands
// before the size tag and so keeps the normal size.
inline constexpr char QuestCancelMemoryStoneWarningText[] =
    "クエストで消費したアイテム、デルは入手できません。\nリタイアしますか？\n※<size=21>"
    "使用中のメモリーストーンも消費されます</size>";
inline constexpr char GuildIntoSetting[] = "ギルド情報登録";
inline constexpr char MemberRecruit[] = "メンバー勧誘";
inline constexpr char RequestAccept[] = "申請承認";
inline constexpr char GuildShopTitle[] = "ギルドショップ";
inline constexpr char PostSetting[] = "役職設定";
inline constexpr char PostSettingText[] = "設定したい役職をタップしてください";
inline constexpr char PostSettingMemberText[] = "役職を設定したいメンバーをタップしてください。";
inline constexpr char GuildTop_SendStampMessage[] = "スタンプを送信";
inline constexpr char GuildTop_PostMasterWarningText[] =
    "ギルドマスターを委任した場合\nギルドに関する権限を全て移譲することになります。\nご注意ください";
inline constexpr char GuildTop_PostMasterCancelText[] = "ギルドマスターの委任申請を取り消します。\nよろしいですか？";
// Asks the member who has been named as the next guild master. The small print warns that taking
// over resets the guild information from the time alone.
inline constexpr char GuildTop_PostMasterAcceptText[] =
    "次のギルドマスターの委任申請が来ました。\nギルドマスターになりますか？\n\n<size=16>"
    "※ギルドマスター権限を引き継いだ場合、1人の時のギルド情報はリセットされます。</size>";
// The same question for another case, a master who has been away for over two weeks. That period
// is written into the text, so it has to agree with the rule that offers the post. The first
// closing tag is split between two literals, "</" and "size>", and both halves must survive an
// edit.
inline constexpr char GuildTop_PostMasterAcceptNoLoginText[] =
    "ギルドマスターが2週間以上ログインしていないため、ギルドマスターの権利を引き継ぐことができます。\nギルドマスターに"
    "なりますか？\n<size=16>※引き継がない場合は他の団員へと引き継ぐ権利が移行します。</"
    "size>\n\n<size=16>※ギルドマスター権限を引き継いだ場合、1人の時のギルド情報はリセットされます。</size>";
inline constexpr char GuildTop_PostMasterRejectText[] = "ギルドマスターへの委任を辞退しました。";
// Goes with the two-week case, where declining passes the right on to other members; the text
// above answers a direct request.
inline constexpr char GuildTop_PostMasterRejectNoLoginText[] = "他のギルドメンバーへと引き継ぐ権利が移行しました。";
inline constexpr char GuildTop_PostMasterText[] = "ギルドマスターになりました！";
inline constexpr char GuildTop_PostConfirmChangeText[] =
    "別の役職が設定されている場合は上書きされます。\nよろしいですか？";
inline constexpr char GuildTop_PostConfirmRemoveText[] = "役職を外しますがよろしいですか？";
// {0} is the applicant's name. The \n after it keeps the question on a line of its own, however
// long the name is.
inline constexpr char GuildTop_ApprovalJoinText[] = "ユーザー名{0} の\n加入申請を承認します。よろしいですか？";
inline constexpr char GuildTop_RejectJoinText[] = "ユーザー名{0} の\n加入申請を取り消します。よろしいですか？";
inline constexpr char GuildTop_RecruitDegaultMessage[] = "よろしくお願いします";
inline constexpr char GuildTop_RecruitEntryText[] = "メンバーを募集する";
inline constexpr char GuildTop_RecruitCancelEntryText[] = "募集を取り下げる";
inline constexpr char GuildTop_RecruitCancelMessageText[] = "メンバー募集掲示板からギルド情報を\n取り下げますか？";
inline constexpr char GuildTop_RecruitEntryMessageText[] = "メンバー募集掲示板にギルド情報を\n記載しますか？";
inline constexpr char GuildTop_RecruitCautionMessageText[] =
    "すでにギルドメンバーが満員のため\nこれ以上募集することはできません。";
inline constexpr char GuildTop_RecruitGuildMasterMessage[] =
    "登録しました。\nギルドマスターが登録した場合、ギルドにメンバーが\n入った時点で勧誘登録は取り下げられますので\nご注"
    "意ください";
// Here {0} is the invited user and the invitation is withdrawn; in the next text {0} is the sender
// and the invitation is declined.
inline constexpr char GuildTop_RecruitUserCancelText[] = "ユーザー名{0} の\n勧誘を取り消します。よろしいですか？";
inline constexpr char GuildTop_RecruitRejectCancelText[] = "{0} からの\n勧誘を辞退します。よろしいですか？";
inline constexpr char GuildTop_LeaveMessageText[] = "現在のギルド\n{0}\nを脱退します。";
inline constexpr char GuildTop_LeaveConfirmText[] = "本当に脱退してもよろしいですか？";
// The 24 hours are fixed in the wording, so they have to match the wait that is really applied.
inline constexpr char GuildTop_LeaveWarningText[] = "※脱退後、24時間経つまで移籍することはできません。";
// The numbers change meaning across these three texts: {0} is the giver here, the current choice
// in the second and the receiver in the third, where {1} is the giver and {2} the stone.
inline constexpr char GuildTop_MemoryStoneGetText[] = "ユーザー名 {0} から\n{1}を貰います";
inline constexpr char GuildTop_MemoryStoneCancelText[] = "選択中の {0} を\n取り消します";
inline constexpr char GuildTop_MemoryStoneMessage[] = "{0} が {1} の\n{2}を受け取りました";
// Mentions the OK button by its label, as OrganizeQuestNoSaveWarningText does, so a new Button_OK
// means changing both.
inline constexpr char BoardPhraseNoSaveWarningText[] =
    "このまま戻ると定型文の編集は破棄されますがよろしいですか？\n※OKから編集を確定することができます。";
inline constexpr char BoardPhraseSaveConfirmText[] = "編集した定型文を保存しますがよろしいですか？";
inline constexpr char BillingErrorText[] =
    "ストアへの接続に失敗しました。\n※しばらくお待ちいただいてから、通信環境の良いところで再度お試しください。";
inline constexpr char Title[] = "称号";
inline constexpr char TitleSetting[] = "称号設定";
inline constexpr char TitleSettingText[] = "設定したい称号をタップしてください";
inline constexpr char RoleRequest_Front[] = "前衛希望";
inline constexpr char RoleRequest_Back[] = "後衛希望";
inline constexpr char Role_Front[] = "前衛";
inline constexpr char Role_Back[] = "後衛";
inline constexpr char ColosseumWinCount[] = "アリーナ勝利数";
// Three different acts on {0}: joining it, sending it a request, and taking that request back.
inline constexpr char GuildTop_JoinEntryText[] = "{0} に\n加入します。よろしいですか？";
inline constexpr char GuildTop_JoinRequestText[] = "{0} に\n申請します。よろしいですか？";
inline constexpr char GuildTop_CancelJoinRequestText[] = "{0} への\n申請を取り消します。よろしいですか？";
inline constexpr char GuildTop_PersonalEdit_DefaultMessageText[] = "よろしくお願いします！";
inline constexpr char QuestContinueText[] = "{0}を消費して\nコンティニューしますか？";
inline constexpr char TownTop_Equipment[] = "武具屋";
inline constexpr char TownTop_Item[] = "雑貨屋";
inline constexpr char TownTop_BlackSmith[] = "鍛治屋";
inline constexpr char TownTop_Bar[] = "酒場";
inline constexpr char TownTop_Trade[] = "交換所";
// BUY, SELL and TRADE each have a set of four: an English title, a Japanese title, a question and
// a result.
inline constexpr char TownTop_BuyTitle[] = "BUY";
inline constexpr char TownTop_BuyTitle_JP[] = "購入";
inline constexpr char TownTop_BuyText[] = "購入しますが、よろしいですか？";
inline constexpr char TownTop_BuyResultText[] = "購入しました";
inline constexpr char TownTop_SellTitle[] = "SELL";
inline constexpr char TownTop_SellTitle_JP[] = "売却";
inline constexpr char TownTop_SellText[] = "売却しますが、よろしいですか？";
inline constexpr char TownTop_SellResultText[] = "売却しました";
inline constexpr char TownTop_TradeTitle[] = "TRADE";
inline constexpr char TownTop_TradeTitle_JP[] = "交換";
inline constexpr char TownTop_TradeText[] = "交換しますが、よろしいですか？";
inline constexpr char TownTop_TradeResultText[] = "交換しました";
inline constexpr char TownTop_EquipmentTitle[] = "鍛錬";
inline constexpr char TownTop_EquipmentText[] = "鍛錬したい装備品を選択してください";
inline constexpr char TownTop_EquipmentWarningRarityText[] = "高レアリティの装備、または刻印が刻まれています。";
// Tells what a duplicate becomes: a character already owned turns into ability panel points.
inline constexpr char TownTop_CharaWarningText[] = "既に所持しているキャラは「アビリティパネルポイント」になります。";
inline constexpr char TownTop_SignTitle[] = "刻印";
inline constexpr char TownTop_SignInfoText[] = "刻みたい刻印を選択してください。";
inline constexpr char TownTop_SignWarningText[] = "刻印を上書きした場合、元となっていた刻印は戻ってきません。";
// {0} is the item used up, one for each sign chosen: releasing three costs three.
inline constexpr char TownTop_SignReleaseText[] =
    "選択した刻印を解除します。よろしいですか？\n※<size=21>選択した数だけ{0}は消費されます。</size>";
inline constexpr char TownTop_SignExtendText[] = "{0}を消費して刻印数を増加させます。\nよろしいですか？";
inline constexpr char TownTop_EquipmentSelectWarningRarityText[] = "高レア装備\n選択中";
inline constexpr char TownTop_EquipmentSelectWarningSignRarityText[] = "高レア刻印\n選択中";
inline constexpr char TownTop_RecycleTitle[] = "リサイクル";
// Word for word the same as BillingConfirmText_Under19, but a separate array, so a change meant
// for both ages must be made twice.
inline constexpr char BillingConfirmText_Under16[] =
    "有料アイテムを買うには\n保護者(ほごしゃ)の方からのおゆるしが必要です。\nおゆるしはもらっていますか？";
inline constexpr char BillingConfirmText_Under19[] =
    "有料アイテムを買うには\n保護者(ほごしゃ)の方からのおゆるしが必要です。\nおゆるしはもらっていますか？";
inline constexpr char CharacterSetFavoritMessage[] = "お気に入りのキャラを変更しました。";
inline constexpr char OrganizeQuestNoSaveWarningText[] =
    "このまま戻ると現在の編成は破棄されますがよろしいですか？\n※編成画面のOKから編成を確定することができます。";
// Disbanding does not empty the party: the leftmost character stays. OrganizeGuildPartyDisbandText
// asks the same question, but its small print says that all the skills set are removed.
inline constexpr char OrganizeQuestPartyDisbandText[] =
    "{0}を解散します。よろしいですか？\n<size=20>※一番左に配置されたキャラだけはパーティに残ります。</size>";
inline constexpr char OrganizeQuestPartyAutoText[] = "総戦力が最も高いように\n{0}を編成します。";
inline constexpr char OrganizeGuildEditWarningText[] =
    "変更する場合、セットしている\nレギュラーキャラ、スキルは全て解除されます。";
inline constexpr char OrganizeGuildPartyDisbandText[] =
    "{0}を解散します。よろしいですか？\n<size=20>※設定されたスキルが全て解除されます。</size>";
// {0} is the destination both here and in the next text: the user picks the unit to copy from, and
// {0} is what gets overwritten.
inline constexpr char OrganizeCopyMessage[] = "{0}にコピーしたい部隊を選択してください。";
inline constexpr char OrganizeCopyWarningMessage[] = "{0}は上書きされます。よろしいですか？";
inline constexpr char PopupEditPlayerNameText[] =
    "プレイヤー名を入力してください。\n<size=20>※名前は後から変更することができます。</size>";
inline constexpr char PopupEditUnitNameText[] = "部隊名を入力してください。";
inline constexpr char PopupEditPartyNameText[] = "パーティ名を入力してください。";
inline constexpr char MALE[] = "男性";
inline constexpr char FEMALE[] = "女性";
inline constexpr char UNISEX[] = "男女";
inline constexpr char UNKNOWN[] = "???";
inline constexpr char Order_CreateAt[] = "入手順";
inline constexpr char Order_LimitedAt[] = "期限順";
inline constexpr char Error_Receive[] = "受取失敗";

// Takes an `ESex`, or its number.
template <class Sex>
constexpr const char* GetESexText(Sex sex) {
  // The cast lets an enum class and a plain number take the same path: 2 gives 女性, while 0 or 5
  // falls through to なし. The cases repeat the numbers of `ESex`, so renumbering it means changing
  // them too.
  switch (static_cast<int>(sex)) {
    case 1: return MALE;
    case 2: return FEMALE;
    case 3: return UNISEX;
    case 4: return UNKNOWN;
    default: return NONE;
  }
}

}  // namespace VL::JP
