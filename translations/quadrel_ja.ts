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
    <name>FigureName</name>
    <message>
        <source>Zigzag</source>
        <translation>ジグザグ</translation>
    </message>
    <message>
        <source>Lightning</source>
        <translation>稲妻</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>フック</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>旗</translation>
    </message>
    <message>
        <source>Signpost</source>
        <translation>道しるべ</translation>
    </message>
    <message>
        <source>Footstool</source>
        <translation>足台</translation>
    </message>
    <message>
        <source>Long Rectangle</source>
        <translation>長い長方形</translation>
    </message>
    <message>
        <source>Plug</source>
        <translation>プラグ</translation>
    </message>
    <message>
        <source>Wide Trapezoid</source>
        <translation>幅広の台形</translation>
    </message>
    <message>
        <source>Pendant</source>
        <translation>ペンダント</translation>
    </message>
    <message>
        <source>Ramp</source>
        <translation>スロープ</translation>
    </message>
    <message>
        <source>Trapezoid</source>
        <translation>台形</translation>
    </message>
    <message>
        <source>Parallelogram</source>
        <translation>平行四辺形</translation>
    </message>
    <message>
        <source>Chevron</source>
        <translation>山形</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>ひし形</translation>
    </message>
    <message>
        <source>Bow Tie</source>
        <translation>蝶ネクタイ</translation>
    </message>
    <message>
        <source>Podium</source>
        <translation>表彰台</translation>
    </message>
    <message>
        <source>Rhomboid</source>
        <translation>長斜方形</translation>
    </message>
    <message>
        <source>Bench</source>
        <translation>ベンチ</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>六角形</translation>
    </message>
    <message>
        <source>Arch</source>
        <translation>アーチ</translation>
    </message>
    <message>
        <source>Staircase</source>
        <translation>階段</translation>
    </message>
    <message>
        <source>Right Triangle</source>
        <translation>直角三角形</translation>
    </message>
    <message>
        <source>Big Triangle</source>
        <translation>大きな三角形</translation>
    </message>
    <message>
        <source>Letter E</source>
        <translation>文字E</translation>
    </message>
    <message>
        <source>Letter G</source>
        <translation>文字G</translation>
    </message>
    <message>
        <source>Letter N</source>
        <translation>文字N</translation>
    </message>
    <message>
        <source>Letter Z</source>
        <translation>文字Z</translation>
    </message>
    <message>
        <source>Digit 3</source>
        <translation>数字3</translation>
    </message>
    <message>
        <source>Digit 5</source>
        <translation>数字5</translation>
    </message>
    <message>
        <source>Digit 7</source>
        <translation>数字7</translation>
    </message>
    <message>
        <source>Letter C</source>
        <translation>文字C</translation>
    </message>
    <message>
        <source>Letter U</source>
        <translation>文字U</translation>
    </message>
    <message>
        <source>Letter Y</source>
        <translation>文字Y</translation>
    </message>
    <message>
        <source>Letter T</source>
        <translation>文字T</translation>
    </message>
    <message>
        <source>Digit 4</source>
        <translation>数字4</translation>
    </message>
    <message>
        <source>Letter L</source>
        <translation>文字L</translation>
    </message>
    <message>
        <source>Letter J</source>
        <translation>文字J</translation>
    </message>
    <message>
        <source>Letter X</source>
        <translation>文字X</translation>
    </message>
    <message>
        <source>Letter R</source>
        <translation>文字R</translation>
    </message>
    <message>
        <source>Letter M</source>
        <translation>文字M</translation>
    </message>
    <message>
        <source>Digit 1</source>
        <translation>数字1</translation>
    </message>
    <message>
        <source>Letter A</source>
        <translation>文字A</translation>
    </message>
    <message>
        <source>Letter S</source>
        <translation>文字S</translation>
    </message>
    <message>
        <source>Digit 2</source>
        <translation>数字2</translation>
    </message>
    <message>
        <source>Letter F</source>
        <translation>文字F</translation>
    </message>
    <message>
        <source>Letter H</source>
        <translation>文字H</translation>
    </message>
    <message>
        <source>Letter I</source>
        <translation>文字I</translation>
    </message>
    <message>
        <source>Letter K</source>
        <translation>文字K</translation>
    </message>
    <message>
        <source>Letter V</source>
        <translation>文字V</translation>
    </message>
    <message>
        <source>Letter P</source>
        <translation>文字P</translation>
    </message>
    <message>
        <source>Letter D</source>
        <translation>文字D</translation>
    </message>
    <message>
        <source>Crescent Moon</source>
        <translation>三日月</translation>
    </message>
    <message>
        <source>Greater-Than Sign</source>
        <translation>大なり記号</translation>
    </message>
    <message>
        <source>Candy Cane</source>
        <translation>キャンディケイン</translation>
    </message>
    <message>
        <source>Hourglass</source>
        <translation>砂時計</translation>
    </message>
    <message>
        <source>Lightning Bolt</source>
        <translation>雷マーク</translation>
    </message>
    <message>
        <source>Arrow pointing up</source>
        <translation>上向きの矢印</translation>
    </message>
    <message>
        <source>Return Arrow</source>
        <translation>リターン矢印</translation>
    </message>
    <message>
        <source>Crown</source>
        <translation>王冠</translation>
    </message>
    <message>
        <source>Arrowhead</source>
        <translation>矢じり</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>十字架</translation>
    </message>
    <message>
        <source>Music Note</source>
        <translation>音符</translation>
    </message>
    <message>
        <source>Check Mark</source>
        <translation>チェックマーク</translation>
    </message>
    <message>
        <source>Frog</source>
        <translation>カエル</translation>
    </message>
    <message>
        <source>Dinosaur</source>
        <translation>恐竜</translation>
    </message>
    <message>
        <source>Donkey</source>
        <translation>ロバ</translation>
    </message>
    <message>
        <source>Fox</source>
        <translation>キツネ</translation>
    </message>
    <message>
        <source>Deer</source>
        <translation>シカ</translation>
    </message>
    <message>
        <source>Sitting Cat</source>
        <translation>座るネコ</translation>
    </message>
    <message>
        <source>Eagle</source>
        <translation>ワシ</translation>
    </message>
    <message>
        <source>Walking Cat</source>
        <translation>歩くネコ</translation>
    </message>
    <message>
        <source>Goose</source>
        <translation>ガチョウ</translation>
    </message>
    <message>
        <source>Camel</source>
        <translation>ラクダ</translation>
    </message>
    <message>
        <source>Rabbit</source>
        <translation>ウサギ</translation>
    </message>
    <message>
        <source>Horse</source>
        <translation>ウマ</translation>
    </message>
    <message>
        <source>Swan</source>
        <translation>ハクチョウ</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>メカジキ</translation>
    </message>
    <message>
        <source>Seal</source>
        <translation>アザラシ</translation>
    </message>
    <message>
        <source>Bat</source>
        <translation>コウモリ</translation>
    </message>
    <message>
        <source>Arching Cat</source>
        <translation>背を丸めるネコ</translation>
    </message>
    <message>
        <source>Turtle</source>
        <translation>カメ</translation>
    </message>
    <message>
        <source>Angelfish</source>
        <translation>エンゼルフィッシュ</translation>
    </message>
    <message>
        <source>Cat Lying Down</source>
        <translation>寝そべるネコ</translation>
    </message>
    <message>
        <source>Elephant</source>
        <translation>ゾウ</translation>
    </message>
    <message>
        <source>Kangaroo</source>
        <translation>カンガルー</translation>
    </message>
    <message>
        <source>Stretching Cat</source>
        <translation>伸びをするネコ</translation>
    </message>
    <message>
        <source>Bird</source>
        <translation>鳥</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>ネズミ</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>ネコ</translation>
    </message>
    <message>
        <source>Squirrel</source>
        <translation>リス</translation>
    </message>
    <message>
        <source>Giraffe</source>
        <translation>キリン</translation>
    </message>
    <message>
        <source>Owl</source>
        <translation>フクロウ</translation>
    </message>
    <message>
        <source>Duck</source>
        <translation>アヒル</translation>
    </message>
    <message>
        <source>Bear</source>
        <translation>クマ</translation>
    </message>
    <message>
        <source>Dog</source>
        <translation>イヌ</translation>
    </message>
    <message>
        <source>Penguin</source>
        <translation>ペンギン</translation>
    </message>
    <message>
        <source>Sitting Dog</source>
        <translation>座るイヌ</translation>
    </message>
    <message>
        <source>Snail</source>
        <translation>カタツムリ</translation>
    </message>
    <message>
        <source>Fish</source>
        <translation>魚</translation>
    </message>
    <message>
        <source>Waiter</source>
        <translation>ウェイター</translation>
    </message>
    <message>
        <source>Porter</source>
        <translation>荷物運び</translation>
    </message>
    <message>
        <source>Handstand</source>
        <translation>逆立ち</translation>
    </message>
    <message>
        <source>Rainy Day</source>
        <translation>雨の日</translation>
    </message>
    <message>
        <source>Hurdler</source>
        <translation>ハードル走者</translation>
    </message>
    <message>
        <source>Walker</source>
        <translation>歩く人</translation>
    </message>
    <message>
        <source>Scarecrow</source>
        <translation>かかし</translation>
    </message>
    <message>
        <source>Kicker</source>
        <translation>ボールを蹴る人</translation>
    </message>
    <message>
        <source>Skater</source>
        <translation>スケーター</translation>
    </message>
    <message>
        <source>Dancer</source>
        <translation>ダンサー</translation>
    </message>
    <message>
        <source>Torch Bearer</source>
        <translation>聖火ランナー</translation>
    </message>
    <message>
        <source>Pushing</source>
        <translation>押す人</translation>
    </message>
    <message>
        <source>Cheerleader</source>
        <translation>チアリーダー</translation>
    </message>
    <message>
        <source>Swimmer</source>
        <translation>泳ぐ人</translation>
    </message>
    <message>
        <source>Reader</source>
        <translation>読書する人</translation>
    </message>
    <message>
        <source>Runner</source>
        <translation>走る人</translation>
    </message>
    <message>
        <source>Archer</source>
        <translation>弓を射る人</translation>
    </message>
    <message>
        <source>Seated</source>
        <translation>椅子に座る人</translation>
    </message>
    <message>
        <source>Weightlifter</source>
        <translation>重量挙げ選手</translation>
    </message>
    <message>
        <source>Skier</source>
        <translation>スキーヤー</translation>
    </message>
    <message>
        <source>Fencer</source>
        <translation>フェンシング選手</translation>
    </message>
    <message>
        <source>Sitting</source>
        <translation>座る人</translation>
    </message>
    <message>
        <source>Jumper</source>
        <translation>ジャンプする人</translation>
    </message>
    <message>
        <source>Waving</source>
        <translation>手を振る人</translation>
    </message>
    <message>
        <source>Kneeling</source>
        <translation>ひざまずく人</translation>
    </message>
    <message>
        <source>Yoga</source>
        <translation>ヨガ</translation>
    </message>
    <message>
        <source>Candle</source>
        <translation>ろうそく</translation>
    </message>
    <message>
        <source>Hammer</source>
        <translation>ハンマー</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>トロフィー</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>テーブル</translation>
    </message>
    <message>
        <source>Candlestick</source>
        <translation>燭台</translation>
    </message>
    <message>
        <source>Table Lamp</source>
        <translation>電気スタンド</translation>
    </message>
    <message>
        <source>Teapot</source>
        <translation>ティーポット</translation>
    </message>
    <message>
        <source>Dumbbell</source>
        <translation>ダンベル</translation>
    </message>
    <message>
        <source>Slingshot</source>
        <translation>スリングショット</translation>
    </message>
    <message>
        <source>Anvil</source>
        <translation>金床</translation>
    </message>
    <message>
        <source>Funnel</source>
        <translation>じょうご</translation>
    </message>
    <message>
        <source>Hand Bell</source>
        <translation>ハンドベル</translation>
    </message>
    <message>
        <source>Chair</source>
        <translation>椅子</translation>
    </message>
    <message>
        <source>Double Axe</source>
        <translation>両刃の斧</translation>
    </message>
    <message>
        <source>Axe</source>
        <translation>斧</translation>
    </message>
    <message>
        <source>Sword</source>
        <translation>剣</translation>
    </message>
    <message>
        <source>Umbrella</source>
        <translation>傘</translation>
    </message>
    <message>
        <source>Saucepan</source>
        <translation>片手鍋</translation>
    </message>
    <message>
        <source>Rolling Pin</source>
        <translation>麺棒</translation>
    </message>
    <message>
        <source>Bed</source>
        <translation>ベッド</translation>
    </message>
    <message>
        <source>Screwdriver</source>
        <translation>ドライバー</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>ドリル</translation>
    </message>
    <message>
        <source>Direction Sign</source>
        <translation>道標</translation>
    </message>
    <message>
        <source>Top Hat</source>
        <translation>シルクハット</translation>
    </message>
    <message>
        <source>Boot</source>
        <translation>ブーツ</translation>
    </message>
    <message>
        <source>Cup and Saucer</source>
        <translation>カップとソーサー</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>のぼり</translation>
    </message>
    <message>
        <source>Goblet</source>
        <translation>ゴブレット</translation>
    </message>
    <message>
        <source>Bottle</source>
        <translation>ボトル</translation>
    </message>
    <message>
        <source>Television</source>
        <translation>テレビ</translation>
    </message>
    <message>
        <source>Shovel</source>
        <translation>シャベル</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>鉛筆</translation>
    </message>
    <message>
        <source>Kitchen Knife</source>
        <translation>包丁</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>鍵</translation>
    </message>
    <message>
        <source>Tower</source>
        <translation>塔</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>城</translation>
    </message>
    <message>
        <source>House</source>
        <translation>家</translation>
    </message>
    <message>
        <source>Lighthouse</source>
        <translation>灯台</translation>
    </message>
    <message>
        <source>Church</source>
        <translation>教会</translation>
    </message>
    <message>
        <source>Barn and Silo</source>
        <translation>納屋とサイロ</translation>
    </message>
    <message>
        <source>Circus Tent</source>
        <translation>サーカスのテント</translation>
    </message>
    <message>
        <source>Factory</source>
        <translation>工場</translation>
    </message>
    <message>
        <source>Skyscraper</source>
        <translation>超高層ビル</translation>
    </message>
    <message>
        <source>Pagoda</source>
        <translation>パゴダ</translation>
    </message>
    <message>
        <source>Chalet</source>
        <translation>山小屋</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>ピラミッド</translation>
    </message>
    <message>
        <source>Tent</source>
        <translation>テント</translation>
    </message>
    <message>
        <source>Igloo</source>
        <translation>イグルー</translation>
    </message>
    <message>
        <source>Tractor</source>
        <translation>トラクター</translation>
    </message>
    <message>
        <source>Hot-Air Balloon</source>
        <translation>熱気球</translation>
    </message>
    <message>
        <source>Airplane</source>
        <translation>飛行機</translation>
    </message>
    <message>
        <source>Tank</source>
        <translation>戦車</translation>
    </message>
    <message>
        <source>Submarine</source>
        <translation>潜水艦</translation>
    </message>
    <message>
        <source>Tram</source>
        <translation>路面電車</translation>
    </message>
    <message>
        <source>Bulldozer</source>
        <translation>ブルドーザー</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>ロケット</translation>
    </message>
    <message>
        <source>Excavator</source>
        <translation>ショベルカー</translation>
    </message>
    <message>
        <source>Sailboat</source>
        <translation>帆船</translation>
    </message>
    <message>
        <source>Canoe</source>
        <translation>カヌー</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>ヘリコプター</translation>
    </message>
    <message>
        <source>Tugboat</source>
        <translation>タグボート</translation>
    </message>
    <message>
        <source>Locomotive</source>
        <translation>機関車</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>バス</translation>
    </message>
    <message>
        <source>Longship</source>
        <translation>ヴァイキング船</translation>
    </message>
    <message>
        <source>Steamship</source>
        <translation>蒸気船</translation>
    </message>
    <message>
        <source>Truck</source>
        <translation>トラック</translation>
    </message>
    <message>
        <source>Airship</source>
        <translation>飛行船</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>車</translation>
    </message>
    <message>
        <source>Sailing Ship</source>
        <translation>大型帆船</translation>
    </message>
    <message>
        <source>Yacht</source>
        <translation>ヨット</translation>
    </message>
    <message>
        <source>Paper Boat</source>
        <translation>紙の船</translation>
    </message>
    <message>
        <source>Airliner</source>
        <translation>旅客機</translation>
    </message>
    <message>
        <source>Racing Car</source>
        <translation>レーシングカー</translation>
    </message>
    <message>
        <source>Motorboat</source>
        <translation>モーターボート</translation>
    </message>
    <message>
        <source>Fir Tree</source>
        <translation>モミの木</translation>
    </message>
    <message>
        <source>Cactus</source>
        <translation>サボテン</translation>
    </message>
    <message>
        <source>Potted Plant</source>
        <translation>鉢植え</translation>
    </message>
    <message>
        <source>Tulip in a Pot</source>
        <translation>鉢植えのチューリップ</translation>
    </message>
    <message>
        <source>Mushroom</source>
        <translation>キノコ</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>木</translation>
    </message>
    <message>
        <source>Leaf</source>
        <translation>葉</translation>
    </message>
    <message>
        <source>Mesa</source>
        <translation>メサ</translation>
    </message>
    <message>
        <source>Doorstop</source>
        <translation>ドアストッパー</translation>
    </message>
    <message>
        <source>Long Hexagon</source>
        <translation>長い六角形</translation>
    </message>
    <message>
        <source>Pentagon</source>
        <translation>五角形</translation>
    </message>
    <message>
        <source>Anchor Post</source>
        <translation>係留柱</translation>
    </message>
    <message>
        <source>Keyhole Post</source>
        <translation>鍵穴の柱</translation>
    </message>
    <message>
        <source>Pennant</source>
        <translation>ペナント</translation>
    </message>
    <message>
        <source>Ratchet</source>
        <translation>ラチェット</translation>
    </message>
    <message>
        <source>Torn Flag</source>
        <translation>破れた旗</translation>
    </message>
    <message>
        <source>Totem</source>
        <translation>トーテム</translation>
    </message>
    <message>
        <source>Twin Peaks</source>
        <translation>双子峰</translation>
    </message>
    <message>
        <source>Comb</source>
        <translation>くし</translation>
    </message>
    <message>
        <source>Zipper</source>
        <translation>ファスナー</translation>
    </message>
    <message>
        <source>Icicle</source>
        <translation>つらら</translation>
    </message>
    <message>
        <source>Sawtooth</source>
        <translation>のこぎり歯</translation>
    </message>
    <message>
        <source>Knotted Mast</source>
        <translation>節くれた帆柱</translation>
    </message>
    <message>
        <source>Stacked Wedges</source>
        <translation>積み重ねたくさび</translation>
    </message>
    <message>
        <source>Twin Arrows</source>
        <translation>二重の矢印</translation>
    </message>
    <message>
        <source>Crossed Gable</source>
        <translation>交差した破風</translation>
    </message>
    <message>
        <source>Spiked Rampart</source>
        <translation>とげの城壁</translation>
    </message>
    <message>
        <source>Forked Slide</source>
        <translation>二股すべり台</translation>
    </message>
    <message>
        <source>Serrated Plume</source>
        <translation>のこぎり羽</translation>
    </message>
    <message>
        <source>Horned Block</source>
        <translation>角付きブロック</translation>
    </message>
    <message>
        <source>Plunging Arrow</source>
        <translation>急降下の矢</translation>
    </message>
    <message>
        <source>Crowned Barge</source>
        <translation>王冠の平底船</translation>
    </message>
    <message>
        <source>Folded Dart</source>
        <translation>折れ曲がったダーツ</translation>
    </message>
    <message>
        <source>Pointed Crossbar</source>
        <translation>とがった横木</translation>
    </message>
    <message>
        <source>Jointed Arm</source>
        <translation>関節アーム</translation>
    </message>
    <message>
        <source>Winged Peg</source>
        <translation>翼付きの杭</translation>
    </message>
    <message>
        <source>Spiked Spool</source>
        <translation>とげ付き糸巻き</translation>
    </message>
    <message>
        <source>Compass Needle</source>
        <translation>方位磁針</translation>
    </message>
    <message>
        <source>Curling Wave</source>
        <translation>巻き波</translation>
    </message>
    <message>
        <source>Gliding Swift</source>
        <translation>滑空するアマツバメ</translation>
    </message>
    <message>
        <source>Webbed Foot</source>
        <translation>水かきの足</translation>
    </message>
    <message>
        <source>Hunched Raven</source>
        <translation>うずくまるカラス</translation>
    </message>
    <message>
        <source>Curled Seahorse</source>
        <translation>丸まったタツノオトシゴ</translation>
    </message>
    <message>
        <source>Leaky Faucet</source>
        <translation>水漏れ蛇口</translation>
    </message>
    <message>
        <source>Bitten Crown</source>
        <translation>かじられた王冠</translation>
    </message>
    <message>
        <source>Gliding Ray</source>
        <translation>滑空するエイ</translation>
    </message>
    <message>
        <source>Twisted Hook</source>
        <translation>ねじれたフック</translation>
    </message>
    <message>
        <source>Pointing Hand</source>
        <translation>指さす手</translation>
    </message>
    <message>
        <source>Swooping Hawk</source>
        <translation>急降下するタカ</translation>
    </message>
    <message>
        <source>Crouching Ox</source>
        <translation>うずくまる牛</translation>
    </message>
    <message>
        <source>Flapping Crow</source>
        <translation>羽ばたくカラス</translation>
    </message>
    <message>
        <source>Darting Swift</source>
        <translation>飛び交うアマツバメ</translation>
    </message>
    <message>
        <source>Jagged Chimney</source>
        <translation>ギザギザ煙突</translation>
    </message>
    <message>
        <source>Climbing Lizard</source>
        <translation>登るトカゲ</translation>
    </message>
    <message>
        <source>Bracket</source>
        <translation>ブラケット</translation>
    </message>
    <message>
        <source>Kicking Boot</source>
        <translation>蹴り出すブーツ</translation>
    </message>
    <message>
        <source>Hooked Periscope</source>
        <translation>鉤形の潜望鏡</translation>
    </message>
    <message>
        <source>Bent Spindle</source>
        <translation>曲がった紡錘</translation>
    </message>
    <message>
        <source>Leaning Flame</source>
        <translation>傾いた炎</translation>
    </message>
    <message>
        <source>Pointed Mitten</source>
        <translation>とがったミトン</translation>
    </message>
    <message>
        <source>Parrot Beak</source>
        <translation>オウムのくちばし</translation>
    </message>
    <message>
        <source>Birdhouse</source>
        <translation>巣箱</translation>
    </message>
    <message>
        <source>Crested Heron</source>
        <translation>冠羽のサギ</translation>
    </message>
    <message>
        <source>Chimney Arrow</source>
        <translation>煙突矢印</translation>
    </message>
    <message>
        <source>Ruffled Crest</source>
        <translation>逆立つとさか</translation>
    </message>
    <message>
        <source>Crank Handle</source>
        <translation>クランク</translation>
    </message>
    <message>
        <source>Twisted Pedestal</source>
        <translation>ねじれた台座</translation>
    </message>
    <message>
        <source>Perched Heron</source>
        <translation>止まるサギ</translation>
    </message>
    <message>
        <source>Leaning Pine</source>
        <translation>傾いた松</translation>
    </message>
    <message>
        <source>Bent Quill</source>
        <translation>曲がった羽ペン</translation>
    </message>
    <message>
        <source>Notched Post</source>
        <translation>切り欠きの柱</translation>
    </message>
    <message>
        <source>Splintered Mast</source>
        <translation>折れたマスト</translation>
    </message>
    <message>
        <source>Split Helmet</source>
        <translation>割れた兜</translation>
    </message>
    <message>
        <source>Knotted Branch</source>
        <translation>節くれの枝</translation>
    </message>
    <message>
        <source>Forked Tiller</source>
        <translation>二股の舵柄</translation>
    </message>
    <message>
        <source>Spurred Post</source>
        <translation>蹴爪の柱</translation>
    </message>
    <message>
        <source>Bent Wrench</source>
        <translation>曲がったスパナ</translation>
    </message>
    <message>
        <source>Jagged Stack</source>
        <translation>ぎざぎざの積み木</translation>
    </message>
    <message>
        <source>Pointing Mitten</source>
        <translation>指さすミトン</translation>
    </message>
    <message>
        <source>Gaping Jaw</source>
        <translation>開いた顎</translation>
    </message>
    <message>
        <source>Swallowtail Post</source>
        <translation>燕尾の柱</translation>
    </message>
    <message>
        <source>Jagged Wing</source>
        <translation>ギザギザの翼</translation>
    </message>
    <message>
        <source>Ski Jump</source>
        <translation>ジャンプ台</translation>
    </message>
    <message>
        <source>Split Crown</source>
        <translation>割れた王冠</translation>
    </message>
    <message>
        <source>Forked Root</source>
        <translation>二股の根</translation>
    </message>
    <message>
        <source>Jagged Keel</source>
        <translation>ギザギザの竜骨</translation>
    </message>
    <message>
        <source>Lean-to Shed</source>
        <translation>片流れの小屋</translation>
    </message>
    <message>
        <source>Crooked Seat</source>
        <translation>ゆがんだ座席</translation>
    </message>
    <message>
        <source>Winged Helmet</source>
        <translation>翼の兜</translation>
    </message>
    <message>
        <source>Leaning Gable</source>
        <translation>傾いた切妻</translation>
    </message>
    <message>
        <source>Finned Barge</source>
        <translation>ひれ付きのはしけ</translation>
    </message>
    <message>
        <source>Weathervane</source>
        <translation>風見</translation>
    </message>
    <message>
        <source>Stacked Chevrons</source>
        <translation>重なった山形</translation>
    </message>
    <message>
        <source>Crowned Gate</source>
        <translation>冠の門</translation>
    </message>
    <message>
        <source>Crouching Gargoyle</source>
        <translation>うずくまるガーゴイル</translation>
    </message>
    <message>
        <source>Perched Parrot</source>
        <translation>とまるオウム</translation>
    </message>
    <message>
        <source>Broken Battlement</source>
        <translation>崩れた胸壁</translation>
    </message>
    <message>
        <source>Potbelly Stove</source>
        <translation>だるまストーブ</translation>
    </message>
    <message>
        <source>Alert Hare</source>
        <translation>警戒するノウサギ</translation>
    </message>
    <message>
        <source>Nesting Hen</source>
        <translation>巣ごもりのめんどり</translation>
    </message>
    <message>
        <source>Swallowtail</source>
        <translation>燕尾</translation>
    </message>
    <message>
        <source>Bent Periscope</source>
        <translation>曲がった潜望鏡</translation>
    </message>
    <message>
        <source>Tumbling Blocks</source>
        <translation>崩れる積み木</translation>
    </message>
    <message>
        <source>Hanging Tag</source>
        <translation>吊り札</translation>
    </message>
    <message>
        <source>Darting Minnow</source>
        <translation>すばしこい小魚</translation>
    </message>
    <message>
        <source>Spouted Crate</source>
        <translation>注ぎ口の箱</translation>
    </message>
    <message>
        <source>Balanced Diamond</source>
        <translation>釣り合うひし形</translation>
    </message>
    <message>
        <source>Horned Ramp</source>
        <translation>角付きスロープ</translation>
    </message>
    <message>
        <source>Wide Boomerang</source>
        <translation>幅広のブーメラン</translation>
    </message>
    <message>
        <source>Perched Falcon</source>
        <translation>とまるハヤブサ</translation>
    </message>
    <message>
        <source>Leaping Salmon</source>
        <translation>跳ねる鮭</translation>
    </message>
    <message>
        <source>Feathered Dart</source>
        <translation>羽根付きダーツ</translation>
    </message>
    <message>
        <source>Bottle Opener</source>
        <translation>栓抜き</translation>
    </message>
    <message>
        <source>Wavy Chimney</source>
        <translation>うねる煙突</translation>
    </message>
    <message>
        <source>Bitten Block</source>
        <translation>かじられたブロック</translation>
    </message>
    <message>
        <source>Leaning Bastion</source>
        <translation>傾いた稜堡</translation>
    </message>
    <message>
        <source>Zigzag Pillar</source>
        <translation>ジグザグの柱</translation>
    </message>
    <message>
        <source>Low Slipper</source>
        <translation>低いスリッパ</translation>
    </message>
    <message>
        <source>Crane Arm</source>
        <translation>クレーンの腕</translation>
    </message>
    <message>
        <source>Stepped Plinth</source>
        <translation>段付きの台座</translation>
    </message>
    <message>
        <source>Peaked Cap</source>
        <translation>ひさし帽</translation>
    </message>
    <message>
        <source>Notched Crate</source>
        <translation>切り欠きの木箱</translation>
    </message>
    <message>
        <source>Ruffled Feather</source>
        <translation>逆立った羽根</translation>
    </message>
    <message>
        <source>Desk Stapler</source>
        <translation>ホッチキス</translation>
    </message>
    <message>
        <source>Sprouting Shoot</source>
        <translation>芽吹く新芽</translation>
    </message>
    <message>
        <source>Forked Post</source>
        <translation>二股の杭</translation>
    </message>
    <message>
        <source>Twin Barbs</source>
        <translation>二つのかえし</translation>
    </message>
    <message>
        <source>Broken Shield</source>
        <translation>欠けた盾</translation>
    </message>
    <message>
        <source>Swinging Ladle</source>
        <translation>揺れるおたま</translation>
    </message>
    <message>
        <source>Wind Sock</source>
        <translation>吹き流し</translation>
    </message>
    <message>
        <source>Shepherd&apos;s Crook</source>
        <translation>羊飼いの杖</translation>
    </message>
    <message>
        <source>Periscope</source>
        <translation>潜望鏡</translation>
    </message>
    <message>
        <source>Docked Barge</source>
        <translation>停泊するはしけ</translation>
    </message>
    <message>
        <source>Crumbled Wall</source>
        <translation>崩れた壁</translation>
    </message>
    <message>
        <source>Crab Claw</source>
        <translation>カニのはさみ</translation>
    </message>
    <message>
        <source>Beaked Mound</source>
        <translation>くちばし塚</translation>
    </message>
    <message>
        <source>Snouted Wedge</source>
        <translation>鼻先くさび</translation>
    </message>
    <message>
        <source>Horned Roof</source>
        <translation>角のある屋根</translation>
    </message>
    <message>
        <source>Tilted Kettle</source>
        <translation>傾いたやかん</translation>
    </message>
    <message>
        <source>Leaning Pawn</source>
        <translation>傾いた駒</translation>
    </message>
    <message>
        <source>Tilted Pillar</source>
        <translation>傾いた石柱</translation>
    </message>
    <message>
        <source>Sloping Awning</source>
        <translation>傾いた日よけ</translation>
    </message>
    <message>
        <source>Slanted Lever</source>
        <translation>斜めのレバー</translation>
    </message>
    <message>
        <source>Bent Ladle</source>
        <translation>曲がったおたま</translation>
    </message>
    <message>
        <source>Jagged Roof</source>
        <translation>ぎざぎざ屋根</translation>
    </message>
    <message>
        <source>Beaked Nut</source>
        <translation>くちばしナット</translation>
    </message>
    <message>
        <source>Tailed Gourd</source>
        <translation>しっぽのひょうたん</translation>
    </message>
    <message>
        <source>Tilted Dustpan</source>
        <translation>傾いたちりとり</translation>
    </message>
    <message>
        <source>Tilted Pinwheel</source>
        <translation>傾いた風車</translation>
    </message>
    <message>
        <source>Crooked Rattle</source>
        <translation>曲がったガラガラ</translation>
    </message>
    <message>
        <source>Toothed Ramp</source>
        <translation>歯付きの坂</translation>
    </message>
    <message>
        <source>Lopsided Tower</source>
        <translation>いびつな塔</translation>
    </message>
    <message>
        <source>Leaning Torch</source>
        <translation>傾いた松明</translation>
    </message>
    <message>
        <source>Bent Wing</source>
        <translation>折れ曲がった翼</translation>
    </message>
    <message>
        <source>Stout Pawn</source>
        <translation>ずんぐりしたポーン</translation>
    </message>
    <message>
        <source>Jagged Barge</source>
        <translation>ギザギザの小舟</translation>
    </message>
    <message>
        <source>Creeping Slug</source>
        <translation>這うナメクジ</translation>
    </message>
    <message>
        <source>Slanted Ski</source>
        <translation>斜めのスキー板</translation>
    </message>
    <message>
        <source>Leaning Lectern</source>
        <translation>傾いた書見台</translation>
    </message>
    <message>
        <source>Split Chisel</source>
        <translation>割れたのみ</translation>
    </message>
    <message>
        <source>Plumb Bob</source>
        <translation>下げ振り</translation>
    </message>
    <message>
        <source>Notched Spindle</source>
        <translation>ギザギザ糸巻き</translation>
    </message>
    <message>
        <source>Blunt Arrowhead</source>
        <translation>丸い矢じり</translation>
    </message>
    <message>
        <source>Stepped Sail</source>
        <translation>段々の帆</translation>
    </message>
    <message>
        <source>Sloping Trough</source>
        <translation>傾斜した樋</translation>
    </message>
    <message>
        <source>Hooked Sack</source>
        <translation>鉤付き袋</translation>
    </message>
    <message>
        <source>Notched Lantern</source>
        <translation>切れ込みランタン</translation>
    </message>
    <message>
        <source>Drooping Anvil</source>
        <translation>垂れた金床</translation>
    </message>
    <message>
        <source>Playground Slide</source>
        <translation>すべり台</translation>
    </message>
    <message>
        <source>Notched Chute</source>
        <translation>切り欠きシュート</translation>
    </message>
    <message>
        <source>Notched Cone</source>
        <translation>欠けたコーン</translation>
    </message>
    <message>
        <source>Tumbling Block</source>
        <translation>転がるブロック</translation>
    </message>
    <message>
        <source>Crooked Beak</source>
        <translation>曲がったくちばし</translation>
    </message>
    <message>
        <source>Finned Sled</source>
        <translation>ひれ付きそり</translation>
    </message>
    <message>
        <source>Strapped Helmet</source>
        <translation>あご紐の兜</translation>
    </message>
    <message>
        <source>Chipped Bowl</source>
        <translation>欠けたお椀</translation>
    </message>
    <message>
        <source>Pointed Chest</source>
        <translation>とがった長持</translation>
    </message>
    <message>
        <source>Perched Dove</source>
        <translation>止まった鳩</translation>
    </message>
    <message>
        <source>Drowsy Whale</source>
        <translation>眠たげなクジラ</translation>
    </message>
    <message>
        <source>Crested Beak</source>
        <translation>とさか付きのくちばし</translation>
    </message>
    <message>
        <source>Crested Slipper</source>
        <translation>とさか付きスリッパ</translation>
    </message>
    <message>
        <source>Eared Column</source>
        <translation>耳付きの柱</translation>
    </message>
    <message>
        <source>Folded Ribbon</source>
        <translation>折れたリボン</translation>
    </message>
    <message>
        <source>Speech Bubble</source>
        <translation>吹き出し</translation>
    </message>
    <message>
        <source>Serpent Column</source>
        <translation>蛇の柱</translation>
    </message>
    <message>
        <source>Stranded Ferry</source>
        <translation>座礁したフェリー</translation>
    </message>
    <message>
        <source>Waving Mitten</source>
        <translation>手を振るミトン</translation>
    </message>
    <message>
        <source>Split Bud</source>
        <translation>割れたつぼみ</translation>
    </message>
    <message>
        <source>Split Lantern</source>
        <translation>割れたランタン</translation>
    </message>
    <message>
        <source>Slumped Chimney</source>
        <translation>ずれた煙突</translation>
    </message>
    <message>
        <source>Spire</source>
        <translation>尖塔</translation>
    </message>
    <message>
        <source>Stake</source>
        <translation>杭</translation>
    </message>
    <message>
        <source>Hooked Roof</source>
        <translation>鉤屋根</translation>
    </message>
    <message>
        <source>Swallowtail Slab</source>
        <translation>燕尾の板</translation>
    </message>
    <message>
        <source>Slanted Hood</source>
        <translation>傾いた頭巾</translation>
    </message>
    <message>
        <source>Sloped Chimney</source>
        <translation>斜めの煙突</translation>
    </message>
    <message>
        <source>Luggage Tag</source>
        <translation>荷札</translation>
    </message>
    <message>
        <source>Chipped Steeple</source>
        <translation>欠けた尖塔</translation>
    </message>
    <message>
        <source>Sliding Ribbon</source>
        <translation>すべるリボン</translation>
    </message>
    <message>
        <source>Jagged Sail</source>
        <translation>ぎざぎざの帆</translation>
    </message>
    <message>
        <source>Pipe Elbow</source>
        <translation>エルボ継手</translation>
    </message>
    <message>
        <source>Hooked Shield</source>
        <translation>鉤付きの盾</translation>
    </message>
    <message>
        <source>Double Pennant</source>
        <translation>二段ペナント</translation>
    </message>
    <message>
        <source>Snowplough</source>
        <translation>除雪車</translation>
    </message>
    <message>
        <source>Bitten Column</source>
        <translation>かじられた柱</translation>
    </message>
    <message>
        <source>Long Loaf</source>
        <translation>長いパン</translation>
    </message>
    <message>
        <source>Lopsided Heart</source>
        <translation>いびつなハート</translation>
    </message>
    <message>
        <source>Stubby Rattle</source>
        <translation>ずんぐりガラガラ</translation>
    </message>
    <message>
        <source>Diamond Paddle</source>
        <translation>ひし形のパドル</translation>
    </message>
    <message>
        <source>Tailed Kite</source>
        <translation>しっぽ付き凧</translation>
    </message>
    <message>
        <source>Tilted Bookend</source>
        <translation>傾いたブックエンド</translation>
    </message>
    <message>
        <source>Drifting Kite</source>
        <translation>漂う凧</translation>
    </message>
    <message>
        <source>Folded Fan</source>
        <translation>たたんだ扇</translation>
    </message>
    <message>
        <source>Tilted Tray</source>
        <translation>傾いたお盆</translation>
    </message>
    <message>
        <source>Slanted Plank</source>
        <translation>斜めの板</translation>
    </message>
    <message>
        <source>Pointed Pebble</source>
        <translation>尖った小石</translation>
    </message>
    <message>
        <source>Coiled Shell</source>
        <translation>巻き貝</translation>
    </message>
</context>
<context>
    <name>FigureSeries</name>
    <message>
        <source>Simple shapes</source>
        <translation>かんたんな形</translation>
    </message>
    <message>
        <source>Letters and digits</source>
        <translation>文字と数字</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>記号</translation>
    </message>
    <message>
        <source>Animals</source>
        <translation>動物</translation>
    </message>
    <message>
        <source>People</source>
        <translation>人物</translation>
    </message>
    <message>
        <source>Objects and tools</source>
        <translation>物と道具</translation>
    </message>
    <message>
        <source>Buildings</source>
        <translation>建物</translation>
    </message>
    <message>
        <source>Boats and vehicles</source>
        <translation>船と乗り物</translation>
    </message>
    <message>
        <source>Plants</source>
        <translation>植物</translation>
    </message>
    <message>
        <source>Convex shapes</source>
        <translation>凸図形</translation>
    </message>
    <message>
        <source>Hard shapes</source>
        <translation>むずかしい形</translation>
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
