<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>FigureBrowser</name>
    <message>
        <source>Figures</source>
        <translation>図形</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Not solved</source>
        <translation>未解決</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>解決済み</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>All series</source>
        <translation>すべてのシリーズ</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>シリーズ</translation>
    </message>
    <message>
        <source>Search names and numbers</source>
        <translation>名前と番号で検索</translation>
    </message>
    <message>
        <source>Search numbers</source>
        <translation>番号で検索</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
    <message>
        <source>Back to figure %1, where you left this puzzle</source>
        <translation>このパズルを中断した図形 %1 に戻る</translation>
    </message>
    <message>
        <source>%1 of %2 solved</source>
        <translation>%2 個中 %1 個解決</translation>
    </message>
</context>
<context>
    <name>FigureCellDelegate</name>
    <message>
        <source>%1 (hints)</source>
        <translation>%1 (ヒント)</translation>
    </message>
</context>
<context>
    <name>FigureListModel</name>
    <message>
        <source>%1, solved in %2</source>
        <translation>%1、%2 で解決</translation>
    </message>
    <message>
        <source>%1, not solved</source>
        <translation>%1、未解決</translation>
    </message>
    <message>
        <source>ways found: %1 of %2</source>
        <translation>見つけた解き方: %1 / %2</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>%1
Path not found.
Please verify the correct path was given.</source>
        <translation>%1
パスが見つかりません。
正しいパスを指定したか確認してください。</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>ゲーム</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Cannot open file %1.</source>
        <translation>ファイル %1 を開けません。</translation>
    </message>
    <message>
        <source>Cannot create file %1.</source>
        <translation>ファイル %1 を作成できません。</translation>
    </message>
    <message>
        <source>%1 is not a puzzle file.</source>
        <translation>%1 はパズル ファイルではありません。</translation>
    </message>
</context>
<context>
    <name>GameApplication</name>
    <message>
        <source>There is not enough memory to finish this command.</source>
        <translation>このコマンドを完了するためのメモリが足りません。</translation>
    </message>
    <message>
        <source>An unexpected error ended this command.</source>
        <translation>予期しないエラーでこのコマンドが中断されました。</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Navigation</source>
        <translation>ナビゲーション</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>目次</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>進む</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>%1 ヘルプ</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Confirmation</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
</context>
<context>
    <name>PraiseBox</name>
    <message>
        <source>Time: %1</source>
        <translation>時間: %1</translation>
    </message>
    <message>
        <source>New best time!</source>
        <translation>ベストタイム更新！</translation>
    </message>
    <message>
        <source>Best: %1</source>
        <translation>ベスト: %1</translation>
    </message>
    <message>
        <source>A new way!</source>
        <translation>新しい解き方！</translation>
    </message>
</context>
<context>
    <name>StatusBarPanels</name>
    <message>
        <source>Current Figure: %1</source>
        <translation>現在の図形: %1</translation>
    </message>
    <message>
        <source>Figures: %1</source>
        <translation>図形数: %1</translation>
    </message>
    <message>
        <source>Puzzle: %1</source>
        <translation>パズル: %1</translation>
    </message>
    <message>
        <source>Game: %1</source>
        <translation>ゲーム: %1</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Version 1.7</source>
        <translation>バージョン 1.7</translation>
    </message>
    <message>
        <source>January 07, 2003</source>
        <translation>2003年1月7日</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 について</translation>
    </message>
    <message>
        <source>Author :</source>
        <translation>作者:</translation>
    </message>
    <message>
        <source>Home :</source>
        <translation>ホーム:</translation>
    </message>
    <message>
        <source>EMail :</source>
        <translation>メール:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Browse Figures</source>
        <translation>図形の一覧</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>プレイ(&amp;P)</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>新しいゲーム</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>ゲームを開く</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>ゲームを保存</translation>
    </message>
    <message>
        <source>Previous Figure</source>
        <translation>前の図形</translation>
    </message>
    <message>
        <source>Next Figure</source>
        <translation>次の図形</translation>
    </message>
    <message>
        <source>Default Puzzle</source>
        <translation>標準のパズル</translation>
    </message>
    <message>
        <source>Load Puzzle</source>
        <translation>パズルを開く</translation>
    </message>
    <message>
        <source>New Puzzle</source>
        <translation>新しいパズル</translation>
    </message>
    <message>
        <source>Save Puzzle</source>
        <translation>パズルを保存</translation>
    </message>
    <message>
        <source>Add Figure</source>
        <translation>図形を追加</translation>
    </message>
    <message>
        <source>Update Figure</source>
        <translation>図形を更新</translation>
    </message>
    <message>
        <source>Delete Figure</source>
        <translation>図形を削除</translation>
    </message>
    <message>
        <source>Enable Music</source>
        <translation>音楽を有効にする</translation>
    </message>
    <message>
        <source>Enable Sound</source>
        <translation>効果音を有効にする</translation>
    </message>
    <message>
        <source>Select Skin</source>
        <translation>スキンの選択</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>ホームページ</translation>
    </message>
    <message>
        <source>Other Products</source>
        <translation>その他の製品</translation>
    </message>
    <message>
        <source>EMail to Author</source>
        <translation>作者にメール</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>目次</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>ゲーム(&amp;G)</translation>
    </message>
    <message>
        <source>Select Puzzle</source>
        <translation>パズルの選択</translation>
    </message>
    <message>
        <source>Puzzle Wizard</source>
        <translation>パズル ウィザード</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>&amp;Web</source>
        <translation>ウェブ(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Exit %1?</source>
        <translation>%1 を終了しますか？</translation>
    </message>
    <message>
        <source>Figure does not exist!
Use Puzzle Wizard to edit puzzle.</source>
        <translation>図形がありません。
パズル ウィザードでパズルを編集してください。</translation>
    </message>
    <message>
        <source>%1?</source>
        <translation>%1？</translation>
    </message>
    <message>
        <source>You must Save Puzzle before!</source>
        <translation>先にパズルを保存してください。</translation>
    </message>
    <message>
        <source>Excellent job!</source>
        <translation>すばらしい！</translation>
    </message>
    <message>
        <source>Nice result!</source>
        <translation>いい結果です！</translation>
    </message>
    <message>
        <source>Clever idea!</source>
        <translation>見事なひらめき！</translation>
    </message>
    <message>
        <source>Puzzle %1 does not exist!</source>
        <translation>パズル %1 がありません。</translation>
    </message>
    <message>
        <source>The puzzle that comes with the game was not found at %1.</source>
        <translation>ゲームに付属のパズルが %1 に見つかりませんでした。</translation>
    </message>
    <message>
        <source>A new puzzle has been started instead: make figures of your own with the Puzzle Wizard.</source>
        <translation>代わりに新しいパズルを開始しました。パズル ウィザードで独自の図形を作成してください。</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Undo Move</source>
        <translation>移動を元に戻す</translation>
    </message>
    <message>
        <source>Redo Move</source>
        <translation>移動をやり直す</translation>
    </message>
    <message>
        <source>Reset Tiles</source>
        <translation>ピースを戻す</translation>
    </message>
</context>
<context>
    <name>UnsavedChangesBox</name>
    <message>
        <source>Do you want to save the changes to the puzzle %1?</source>
        <translation>パズル %1 への変更を保存しますか?</translation>
    </message>
    <message>
        <source>The figures you added, updated or deleted are lost if you do not save them.</source>
        <translation>追加、更新、削除した図形は、保存しないと失われます。</translation>
    </message>
    <message>
        <source>The game last ended with changes to the puzzle %1 that were not saved.</source>
        <translation>前回、パズル %1 への変更が保存されないままゲームが終了しました。</translation>
    </message>
    <message>
        <source>Do you want to restore them? If you discard them, they are gone for good; if you cancel, you are asked again at the next start.</source>
        <translation>変更を復元しますか? 破棄すると完全に失われます。キャンセルすると、次回の起動時にもう一度確認します。</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
</context>
<context>
    <name>WebLinks</name>
    <message>
        <source>No web browser could be started. The address is:
%1</source>
        <translation>Web ブラウザーを起動できませんでした。アドレス:
%1</translation>
    </message>
    <message>
        <source>No mail program could be started. Please write to:
%1
Subject: %2</source>
        <translation>メール プログラムを起動できませんでした。次の宛先にお送りください:
%1
件名: %2</translation>
    </message>
</context>
</TS>
