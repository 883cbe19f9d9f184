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
        <source>Pencil pointing up</source>
        <translation>上向きの鉛筆</translation>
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
        <source>Rocket flying up and left</source>
        <translation>左上へ飛ぶロケット</translation>
    </message>
    <message>
        <source>Rocket flying up and right</source>
        <translation>右上へ飛ぶロケット</translation>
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
        <source>Rocket flying left</source>
        <translation>左へ飛ぶロケット</translation>
    </message>
    <message>
        <source>Rocket flying right</source>
        <translation>右へ飛ぶロケット</translation>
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
        <source>Long Rectangle turned 90°</source>
        <translation>長い長方形（90°回転）</translation>
    </message>
    <message>
        <source>Wide Trapezoid turned 90°</source>
        <translation>幅広の台形（90°回転）</translation>
    </message>
    <message>
        <source>Wide Trapezoid turned 180°</source>
        <translation>幅広の台形（180°回転）</translation>
    </message>
    <message>
        <source>Wide Trapezoid turned 270°</source>
        <translation>幅広の台形（270°回転）</translation>
    </message>
    <message>
        <source>Mesa</source>
        <translation>メサ</translation>
    </message>
    <message>
        <source>Trapezoid turned 90°</source>
        <translation>台形（90°回転）</translation>
    </message>
    <message>
        <source>Trapezoid turned 180°</source>
        <translation>台形（180°回転）</translation>
    </message>
    <message>
        <source>Trapezoid turned 270°</source>
        <translation>台形（270°回転）</translation>
    </message>
    <message>
        <source>Parallelogram turned 90°</source>
        <translation>平行四辺形（90°回転）</translation>
    </message>
    <message>
        <source>Wide Trapezoid turned 45°</source>
        <translation>幅広の台形（45°回転）</translation>
    </message>
    <message>
        <source>Wide Trapezoid turned 135°</source>
        <translation>幅広の台形（135°回転）</translation>
    </message>
    <message>
        <source>Wide Trapezoid turned 225°</source>
        <translation>幅広の台形（225°回転）</translation>
    </message>
    <message>
        <source>Wide Trapezoid turned 315°</source>
        <translation>幅広の台形（315°回転）</translation>
    </message>
    <message>
        <source>Pentagon turned 45°</source>
        <translation>五角形（45°回転）</translation>
    </message>
    <message>
        <source>Pentagon turned 135°</source>
        <translation>五角形（135°回転）</translation>
    </message>
    <message>
        <source>Pentagon turned 225°</source>
        <translation>五角形（225°回転）</translation>
    </message>
    <message>
        <source>Pentagon turned 315°</source>
        <translation>五角形（315°回転）</translation>
    </message>
    <message>
        <source>Rhomboid turned 45°</source>
        <translation>長斜方形（45°回転）</translation>
    </message>
    <message>
        <source>Rhomboid turned 135°</source>
        <translation>長斜方形（135°回転）</translation>
    </message>
    <message>
        <source>Trapezoid turned 45°</source>
        <translation>台形（45°回転）</translation>
    </message>
    <message>
        <source>Trapezoid turned 135°</source>
        <translation>台形（135°回転）</translation>
    </message>
    <message>
        <source>Trapezoid turned 225°</source>
        <translation>台形（225°回転）</translation>
    </message>
    <message>
        <source>Trapezoid turned 315°</source>
        <translation>台形（315°回転）</translation>
    </message>
    <message>
        <source>Rhomboid turned 90°</source>
        <translation>長斜方形（90°回転）</translation>
    </message>
    <message>
        <source>Hexagon turned 90°</source>
        <translation>六角形（90°回転）</translation>
    </message>
    <message>
        <source>Long Rectangle turned 45°</source>
        <translation>長い長方形（45°回転）</translation>
    </message>
    <message>
        <source>Long Rectangle turned 135°</source>
        <translation>長い長方形（135°回転）</translation>
    </message>
    <message>
        <source>Doorstop</source>
        <translation>ドアストッパー</translation>
    </message>
    <message>
        <source>Big Triangle turned 45°</source>
        <translation>大きな三角形（45°回転）</translation>
    </message>
    <message>
        <source>Big Triangle turned 135°</source>
        <translation>大きな三角形（135°回転）</translation>
    </message>
    <message>
        <source>Big Triangle turned 315°</source>
        <translation>大きな三角形（315°回転）</translation>
    </message>
    <message>
        <source>Big Triangle turned 90°</source>
        <translation>大きな三角形（90°回転）</translation>
    </message>
    <message>
        <source>Big Triangle turned 270°</source>
        <translation>大きな三角形（270°回転）</translation>
    </message>
    <message>
        <source>Parallelogram turned 45°</source>
        <translation>平行四辺形（45°回転）</translation>
    </message>
    <message>
        <source>Parallelogram turned 135°</source>
        <translation>平行四辺形（135°回転）</translation>
    </message>
    <message>
        <source>Long Hexagon turned 45°</source>
        <translation>長い六角形（45°回転）</translation>
    </message>
    <message>
        <source>Long Hexagon turned 135°</source>
        <translation>長い六角形（135°回転）</translation>
    </message>
    <message>
        <source>Hexagon turned 45°</source>
        <translation>六角形（45°回転）</translation>
    </message>
    <message>
        <source>Hexagon turned 135°</source>
        <translation>六角形（135°回転）</translation>
    </message>
    <message>
        <source>Pentagon turned 90°</source>
        <translation>五角形（90°回転）</translation>
    </message>
    <message>
        <source>Pentagon turned 180°</source>
        <translation>五角形（180°回転）</translation>
    </message>
    <message>
        <source>Pentagon turned 270°</source>
        <translation>五角形（270°回転）</translation>
    </message>
    <message>
        <source>Long Hexagon turned 90°</source>
        <translation>長い六角形（90°回転）</translation>
    </message>
    <message>
        <source>Long Hexagon turned 180°</source>
        <translation>長い六角形（180°回転）</translation>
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
        <source>Anchor Post turned 90°</source>
        <translation>係留柱（90°回転）</translation>
    </message>
    <message>
        <source>Anchor Post turned 180°</source>
        <translation>係留柱（180°回転）</translation>
    </message>
    <message>
        <source>Anchor Post turned 270°</source>
        <translation>係留柱（270°回転）</translation>
    </message>
    <message>
        <source>Keyhole Post turned 90°</source>
        <translation>鍵穴の柱（90°回転）</translation>
    </message>
    <message>
        <source>Keyhole Post turned 180°</source>
        <translation>鍵穴の柱（180°回転）</translation>
    </message>
    <message>
        <source>Keyhole Post turned 270°</source>
        <translation>鍵穴の柱（270°回転）</translation>
    </message>
    <message>
        <source>Pennant</source>
        <translation>ペナント</translation>
    </message>
    <message>
        <source>Pennant turned 90°</source>
        <translation>ペナント（90°回転）</translation>
    </message>
    <message>
        <source>Pennant turned 180°</source>
        <translation>ペナント（180°回転）</translation>
    </message>
    <message>
        <source>Pennant turned 270°</source>
        <translation>ペナント（270°回転）</translation>
    </message>
    <message>
        <source>Keyhole Post turned 45°</source>
        <translation>鍵穴の柱（45°回転）</translation>
    </message>
    <message>
        <source>Keyhole Post turned 135°</source>
        <translation>鍵穴の柱（135°回転）</translation>
    </message>
    <message>
        <source>Keyhole Post turned 225°</source>
        <translation>鍵穴の柱（225°回転）</translation>
    </message>
    <message>
        <source>Keyhole Post turned 315°</source>
        <translation>鍵穴の柱（315°回転）</translation>
    </message>
    <message>
        <source>Leaning Totem</source>
        <translation>傾いたトーテム</translation>
    </message>
    <message>
        <source>Totem turned 45°</source>
        <translation>トーテム（45°回転）</translation>
    </message>
    <message>
        <source>Totem turned 135°</source>
        <translation>トーテム（135°回転）</translation>
    </message>
    <message>
        <source>Totem turned 225°</source>
        <translation>トーテム（225°回転）</translation>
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
        <source>Torn Flag turned 90°</source>
        <translation>破れた旗（90°回転）</translation>
    </message>
    <message>
        <source>Torn Flag turned 180°</source>
        <translation>破れた旗（180°回転）</translation>
    </message>
    <message>
        <source>Torn Flag turned 270°</source>
        <translation>破れた旗（270°回転）</translation>
    </message>
    <message>
        <source>Totem turned 90°</source>
        <translation>トーテム（90°回転）</translation>
    </message>
    <message>
        <source>Totem turned 180°</source>
        <translation>トーテム（180°回転）</translation>
    </message>
    <message>
        <source>Totem turned 270°</source>
        <translation>トーテム（270°回転）</translation>
    </message>
    <message>
        <source>Twin Peaks</source>
        <translation>双子峰</translation>
    </message>
    <message>
        <source>Twin Peaks turned 45°</source>
        <translation>双子峰（45°回転）</translation>
    </message>
    <message>
        <source>Twin Peaks turned 90°</source>
        <translation>双子峰（90°回転）</translation>
    </message>
    <message>
        <source>Twin Peaks turned 135°</source>
        <translation>双子峰（135°回転）</translation>
    </message>
    <message>
        <source>Twin Peaks turned 180°</source>
        <translation>双子峰（180°回転）</translation>
    </message>
    <message>
        <source>Twin Peaks turned 225°</source>
        <translation>双子峰（225°回転）</translation>
    </message>
    <message>
        <source>Twin Peaks turned 270°</source>
        <translation>双子峰（270°回転）</translation>
    </message>
    <message>
        <source>Twin Peaks turned 315°</source>
        <translation>双子峰（315°回転）</translation>
    </message>
    <message>
        <source>Anchor Post turned 45°</source>
        <translation>係留柱（45°回転）</translation>
    </message>
    <message>
        <source>Anchor Post turned 135°</source>
        <translation>係留柱（135°回転）</translation>
    </message>
    <message>
        <source>Anchor Post turned 225°</source>
        <translation>係留柱（225°回転）</translation>
    </message>
    <message>
        <source>Anchor Post turned 315°</source>
        <translation>係留柱（315°回転）</translation>
    </message>
    <message>
        <source>Torn Flag turned 45°</source>
        <translation>破れた旗（45°回転）</translation>
    </message>
    <message>
        <source>Torn Flag turned 135°</source>
        <translation>破れた旗（135°回転）</translation>
    </message>
    <message>
        <source>Torn Flag turned 225°</source>
        <translation>破れた旗（225°回転）</translation>
    </message>
    <message>
        <source>Torn Flag turned 315°</source>
        <translation>破れた旗（315°回転）</translation>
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
        <source>Tilted Zipper</source>
        <translation>傾いたファスナー</translation>
    </message>
    <message>
        <source>Comb turned 90°</source>
        <translation>くし（90°回転）</translation>
    </message>
    <message>
        <source>Comb turned 180°</source>
        <translation>くし（180°回転）</translation>
    </message>
    <message>
        <source>Comb turned 270°</source>
        <translation>くし（270°回転）</translation>
    </message>
    <message>
        <source>Zipper turned 45°</source>
        <translation>ファスナー（45°回転）</translation>
    </message>
    <message>
        <source>Zipper turned 90°</source>
        <translation>ファスナー（90°回転）</translation>
    </message>
    <message>
        <source>Zipper turned 135°</source>
        <translation>ファスナー（135°回転）</translation>
    </message>
    <message>
        <source>Zipper turned 180°</source>
        <translation>ファスナー（180°回転）</translation>
    </message>
    <message>
        <source>Zipper turned 225°</source>
        <translation>ファスナー（225°回転）</translation>
    </message>
    <message>
        <source>Zipper turned 270°</source>
        <translation>ファスナー（270°回転）</translation>
    </message>
    <message>
        <source>Icicle</source>
        <translation>つらら</translation>
    </message>
    <message>
        <source>Leaning Sawtooth</source>
        <translation>傾いたのこぎり歯</translation>
    </message>
    <message>
        <source>Sawtooth turned 135°</source>
        <translation>のこぎり歯（135°回転）</translation>
    </message>
    <message>
        <source>Sawtooth turned 225°</source>
        <translation>のこぎり歯（225°回転）</translation>
    </message>
    <message>
        <source>Sawtooth turned 315°</source>
        <translation>のこぎり歯（315°回転）</translation>
    </message>
    <message>
        <source>Comb turned 45°</source>
        <translation>くし（45°回転）</translation>
    </message>
    <message>
        <source>Comb turned 135°</source>
        <translation>くし（135°回転）</translation>
    </message>
    <message>
        <source>Comb turned 225°</source>
        <translation>くし（225°回転）</translation>
    </message>
    <message>
        <source>Comb turned 315°</source>
        <translation>くし（315°回転）</translation>
    </message>
    <message>
        <source>Sawtooth</source>
        <translation>のこぎり歯</translation>
    </message>
    <message>
        <source>Sawtooth turned 90°</source>
        <translation>のこぎり歯（90°回転）</translation>
    </message>
    <message>
        <source>Sawtooth turned 180°</source>
        <translation>のこぎり歯（180°回転）</translation>
    </message>
    <message>
        <source>Sawtooth turned 270°</source>
        <translation>のこぎり歯（270°回転）</translation>
    </message>
    <message>
        <source>Bracket</source>
        <translation>ブラケット</translation>
    </message>
    <message>
        <source>Bracket turned 90°</source>
        <translation>ブラケット（90°回転）</translation>
    </message>
    <message>
        <source>Bracket turned 180°</source>
        <translation>ブラケット（180°回転）</translation>
    </message>
    <message>
        <source>Bracket turned 270°</source>
        <translation>ブラケット（270°回転）</translation>
    </message>
    <message>
        <source>Notched Post</source>
        <translation>切り欠きの柱</translation>
    </message>
    <message>
        <source>Notched Post turned 90°</source>
        <translation>切り欠きの柱（90°回転）</translation>
    </message>
    <message>
        <source>Notched Post turned 180°</source>
        <translation>切り欠きの柱（180°回転）</translation>
    </message>
    <message>
        <source>Notched Post turned 270°</source>
        <translation>切り欠きの柱（270°回転）</translation>
    </message>
    <message>
        <source>Ratchet turned 90°</source>
        <translation>ラチェット（90°回転）</translation>
    </message>
    <message>
        <source>Ratchet turned 180°</source>
        <translation>ラチェット（180°回転）</translation>
    </message>
    <message>
        <source>Ratchet turned 270°</source>
        <translation>ラチェット（270°回転）</translation>
    </message>
    <message>
        <source>Notched Post turned 45°</source>
        <translation>切り欠きの柱（45°回転）</translation>
    </message>
    <message>
        <source>Notched Post turned 135°</source>
        <translation>切り欠きの柱（135°回転）</translation>
    </message>
    <message>
        <source>Notched Post turned 225°</source>
        <translation>切り欠きの柱（225°回転）</translation>
    </message>
    <message>
        <source>Notched Post turned 315°</source>
        <translation>切り欠きの柱（315°回転）</translation>
    </message>
    <message>
        <source>Ratchet turned 45°</source>
        <translation>ラチェット（45°回転）</translation>
    </message>
    <message>
        <source>Ratchet turned 135°</source>
        <translation>ラチェット（135°回転）</translation>
    </message>
    <message>
        <source>Ratchet turned 225°</source>
        <translation>ラチェット（225°回転）</translation>
    </message>
    <message>
        <source>Ratchet turned 315°</source>
        <translation>ラチェット（315°回転）</translation>
    </message>
    <message>
        <source>Bottle Opener</source>
        <translation>栓抜き</translation>
    </message>
    <message>
        <source>Pennant turned 45°</source>
        <translation>ペナント（45°回転）</translation>
    </message>
    <message>
        <source>Pennant turned 135°</source>
        <translation>ペナント（135°回転）</translation>
    </message>
    <message>
        <source>Pennant turned 225°</source>
        <translation>ペナント（225°回転）</translation>
    </message>
    <message>
        <source>Pennant turned 315°</source>
        <translation>ペナント（315°回転）</translation>
    </message>
    <message>
        <source>Bottle Opener turned 90°</source>
        <translation>栓抜き（90°回転）</translation>
    </message>
    <message>
        <source>Bottle Opener turned 180°</source>
        <translation>栓抜き（180°回転）</translation>
    </message>
    <message>
        <source>Bottle Opener turned 270°</source>
        <translation>栓抜き（270°回転）</translation>
    </message>
    <message>
        <source>Bottle Opener turned 45°</source>
        <translation>栓抜き（45°回転）</translation>
    </message>
    <message>
        <source>Bottle Opener turned 135°</source>
        <translation>栓抜き（135°回転）</translation>
    </message>
    <message>
        <source>Bottle Opener turned 225°</source>
        <translation>栓抜き（225°回転）</translation>
    </message>
    <message>
        <source>Bottle Opener turned 315°</source>
        <translation>栓抜き（315°回転）</translation>
    </message>
    <message>
        <source>Icicle turned 90°</source>
        <translation>つらら（90°回転）</translation>
    </message>
    <message>
        <source>Icicle turned 180°</source>
        <translation>つらら（180°回転）</translation>
    </message>
    <message>
        <source>Icicle turned 270°</source>
        <translation>つらら（270°回転）</translation>
    </message>
    <message>
        <source>Icicle turned 45°</source>
        <translation>つらら（45°回転）</translation>
    </message>
    <message>
        <source>Icicle turned 135°</source>
        <translation>つらら（135°回転）</translation>
    </message>
    <message>
        <source>Icicle turned 225°</source>
        <translation>つらら（225°回転）</translation>
    </message>
    <message>
        <source>Icicle turned 315°</source>
        <translation>つらら（315°回転）</translation>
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
        <source>Spire turned 90°</source>
        <translation>尖塔（90°回転）</translation>
    </message>
    <message>
        <source>Spire turned 270°</source>
        <translation>尖塔（270°回転）</translation>
    </message>
    <message>
        <source>Leaning Spire</source>
        <translation>傾いた尖塔</translation>
    </message>
    <message>
        <source>Slanted Bracket</source>
        <translation>傾いたブラケット</translation>
    </message>
    <message>
        <source>Bracket turned 135°</source>
        <translation>ブラケット（135°回転）</translation>
    </message>
    <message>
        <source>Bracket turned 225°</source>
        <translation>ブラケット（225°回転）</translation>
    </message>
    <message>
        <source>Bracket turned 315°</source>
        <translation>ブラケット（315°回転）</translation>
    </message>
    <message>
        <source>Spire turned 135°</source>
        <translation>尖塔（135°回転）</translation>
    </message>
    <message>
        <source>Spire turned 225°</source>
        <translation>尖塔（225°回転）</translation>
    </message>
    <message>
        <source>Spire turned 315°</source>
        <translation>尖塔（315°回転）</translation>
    </message>
    <message>
        <source>Stake turned 45°</source>
        <translation>杭（45°回転）</translation>
    </message>
    <message>
        <source>Stake turned 135°</source>
        <translation>杭（135°回転）</translation>
    </message>
    <message>
        <source>Stake turned 225°</source>
        <translation>杭（225°回転）</translation>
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
