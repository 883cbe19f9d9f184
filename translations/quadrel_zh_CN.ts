<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>FigureBrowser</name>
    <message>
        <source>Figures</source>
        <translation>图形</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Not solved</source>
        <translation>未完成</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>All series</source>
        <translation>全部系列</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>系列</translation>
    </message>
    <message>
        <source>Search names and numbers</source>
        <translation>搜索名称和编号</translation>
    </message>
    <message>
        <source>Search numbers</source>
        <translation>搜索编号</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Back to figure %1, where you left this puzzle</source>
        <translation>回到上次离开此拼图时的图形 %1</translation>
    </message>
    <message>
        <source>%1 of %2 solved</source>
        <translation>已完成 %1 / %2</translation>
    </message>
</context>
<context>
    <name>FigureCellDelegate</name>
    <message>
        <source>%1 (hints)</source>
        <translation>%1（提示）</translation>
    </message>
</context>
<context>
    <name>FigureListModel</name>
    <message>
        <source>%1, solved in %2</source>
        <translation>%1，用时 %2 完成</translation>
    </message>
    <message>
        <source>%1, not solved</source>
        <translation>%1，未完成</translation>
    </message>
    <message>
        <source>ways found: %1 of %2</source>
        <translation>已找到解法：%1 / %2</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>%1
Path not found.
Please verify the correct path was given.</source>
        <translation>%1
找不到路径。
请确认给出的路径正确。</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>游戏</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Cannot open file %1.</source>
        <translation>无法打开文件 %1。</translation>
    </message>
    <message>
        <source>Cannot create file %1.</source>
        <translation>无法创建文件 %1。</translation>
    </message>
    <message>
        <source>%1 is not a puzzle file.</source>
        <translation>%1 不是拼图文件。</translation>
    </message>
</context>
<context>
    <name>GameApplication</name>
    <message>
        <source>There is not enough memory to finish this command.</source>
        <translation>内存不足，无法完成此命令。</translation>
    </message>
    <message>
        <source>An unexpected error ended this command.</source>
        <translation>意外错误导致此命令中止。</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Navigation</source>
        <translation>导航</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>后退</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>前进</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>%1 帮助</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Confirmation</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>PraiseBox</name>
    <message>
        <source>Time: %1</source>
        <translation>用时：%1</translation>
    </message>
    <message>
        <source>New best time!</source>
        <translation>新的最佳时间！</translation>
    </message>
    <message>
        <source>Best: %1</source>
        <translation>最佳：%1</translation>
    </message>
    <message>
        <source>A new way!</source>
        <translation>新的解法！</translation>
    </message>
</context>
<context>
    <name>StatusBarPanels</name>
    <message>
        <source>Current Figure: %1</source>
        <translation>当前图形：%1</translation>
    </message>
    <message>
        <source>Figures: %1</source>
        <translation>图形数：%1</translation>
    </message>
    <message>
        <source>Puzzle: %1</source>
        <translation>拼图：%1</translation>
    </message>
    <message>
        <source>Game: %1</source>
        <translation>游戏：%1</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Version 1.7</source>
        <translation>版本 1.7</translation>
    </message>
    <message>
        <source>January 07, 2003</source>
        <translation>2003年1月7日</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>Author :</source>
        <translation>作者：</translation>
    </message>
    <message>
        <source>Home :</source>
        <translation>主页：</translation>
    </message>
    <message>
        <source>EMail :</source>
        <translation>电子邮件：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Browse Figures</source>
        <translation>浏览图形</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>游玩(&amp;P)</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>新游戏</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>载入游戏</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>保存游戏</translation>
    </message>
    <message>
        <source>Previous Figure</source>
        <translation>上一个图形</translation>
    </message>
    <message>
        <source>Next Figure</source>
        <translation>下一个图形</translation>
    </message>
    <message>
        <source>Default Puzzle</source>
        <translation>默认拼图</translation>
    </message>
    <message>
        <source>Load Puzzle</source>
        <translation>载入拼图</translation>
    </message>
    <message>
        <source>New Puzzle</source>
        <translation>新建拼图</translation>
    </message>
    <message>
        <source>Save Puzzle</source>
        <translation>保存拼图</translation>
    </message>
    <message>
        <source>Add Figure</source>
        <translation>添加图形</translation>
    </message>
    <message>
        <source>Update Figure</source>
        <translation>更新图形</translation>
    </message>
    <message>
        <source>Delete Figure</source>
        <translation>删除图形</translation>
    </message>
    <message>
        <source>Enable Music</source>
        <translation>启用音乐</translation>
    </message>
    <message>
        <source>Enable Sound</source>
        <translation>启用音效</translation>
    </message>
    <message>
        <source>Select Skin</source>
        <translation>选择皮肤</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Other Products</source>
        <translation>其他产品</translation>
    </message>
    <message>
        <source>EMail to Author</source>
        <translation>给作者发邮件</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>游戏(&amp;G)</translation>
    </message>
    <message>
        <source>Select Puzzle</source>
        <translation>选择拼图</translation>
    </message>
    <message>
        <source>Puzzle Wizard</source>
        <translation>拼图向导</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>&amp;Web</source>
        <translation>网站(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Exit %1?</source>
        <translation>退出 %1？</translation>
    </message>
    <message>
        <source>Figure does not exist!
Use Puzzle Wizard to edit puzzle.</source>
        <translation>图形不存在！
请使用拼图向导编辑拼图。</translation>
    </message>
    <message>
        <source>%1?</source>
        <translation>%1？</translation>
    </message>
    <message>
        <source>You must Save Puzzle before!</source>
        <translation>请先保存拼图！</translation>
    </message>
    <message>
        <source>Excellent job!</source>
        <translation>干得漂亮！</translation>
    </message>
    <message>
        <source>Nice result!</source>
        <translation>结果不错！</translation>
    </message>
    <message>
        <source>Clever idea!</source>
        <translation>好主意！</translation>
    </message>
    <message>
        <source>Puzzle %1 does not exist!</source>
        <translation>拼图 %1 不存在！</translation>
    </message>
    <message>
        <source>The puzzle that comes with the game was not found at %1.</source>
        <translation>在 %1 未找到游戏自带的拼图。</translation>
    </message>
    <message>
        <source>A new puzzle has been started instead: make figures of your own with the Puzzle Wizard.</source>
        <translation>已改为新建拼图:请使用拼图向导制作您自己的图形。</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Undo Move</source>
        <translation>撤销移动</translation>
    </message>
    <message>
        <source>Redo Move</source>
        <translation>重做移动</translation>
    </message>
    <message>
        <source>Reset Tiles</source>
        <translation>重置拼块</translation>
    </message>
</context>
<context>
    <name>UnsavedChangesBox</name>
    <message>
        <source>Do you want to save the changes to the puzzle %1?</source>
        <translation>是否保存对拼图 %1 的更改?</translation>
    </message>
    <message>
        <source>The figures you added, updated or deleted are lost if you do not save them.</source>
        <translation>如果不保存,您添加、更新或删除的图形将会丢失。</translation>
    </message>
    <message>
        <source>The game last ended with changes to the puzzle %1 that were not saved.</source>
        <translation>上次游戏结束时,对拼图 %1 的更改尚未保存。</translation>
    </message>
    <message>
        <source>Do you want to restore them? If you discard them, they are gone for good; if you cancel, you are asked again at the next start.</source>
        <translation>是否恢复这些更改?如果放弃,它们将永久丢失;如果取消,下次启动时会再次询问。</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
</context>
<context>
    <name>WebLinks</name>
    <message>
        <source>No web browser could be started. The address is:
%1</source>
        <translation>无法启动网页浏览器。地址为：
%1</translation>
    </message>
    <message>
        <source>No mail program could be started. Please write to:
%1
Subject: %2</source>
        <translation>无法启动邮件程序。请写信至：
%1
主题：%2</translation>
    </message>
</context>
</TS>
