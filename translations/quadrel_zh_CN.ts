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
    <name>FigureName</name>
    <message>
        <source>Zigzag</source>
        <translation>之字形</translation>
    </message>
    <message>
        <source>Lightning</source>
        <translation>闪电</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>钩子</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>旗子</translation>
    </message>
    <message>
        <source>Signpost</source>
        <translation>路标</translation>
    </message>
    <message>
        <source>Footstool</source>
        <translation>脚凳</translation>
    </message>
    <message>
        <source>Long Rectangle</source>
        <translation>长矩形</translation>
    </message>
    <message>
        <source>Plug</source>
        <translation>插头</translation>
    </message>
    <message>
        <source>Wide Trapezoid</source>
        <translation>宽梯形</translation>
    </message>
    <message>
        <source>Pendant</source>
        <translation>吊坠</translation>
    </message>
    <message>
        <source>Ramp</source>
        <translation>坡道</translation>
    </message>
    <message>
        <source>Trapezoid</source>
        <translation>梯形</translation>
    </message>
    <message>
        <source>Parallelogram</source>
        <translation>平行四边形</translation>
    </message>
    <message>
        <source>Chevron</source>
        <translation>人字形</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>菱形</translation>
    </message>
    <message>
        <source>Bow Tie</source>
        <translation>领结</translation>
    </message>
    <message>
        <source>Podium</source>
        <translation>领奖台</translation>
    </message>
    <message>
        <source>Rhomboid</source>
        <translation>长菱形</translation>
    </message>
    <message>
        <source>Bench</source>
        <translation>长凳</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>六边形</translation>
    </message>
    <message>
        <source>Arch</source>
        <translation>拱门</translation>
    </message>
    <message>
        <source>Staircase</source>
        <translation>楼梯</translation>
    </message>
    <message>
        <source>Right Triangle</source>
        <translation>直角三角形</translation>
    </message>
    <message>
        <source>Big Triangle</source>
        <translation>大三角形</translation>
    </message>
    <message>
        <source>Letter E</source>
        <translation>字母E</translation>
    </message>
    <message>
        <source>Letter G</source>
        <translation>字母G</translation>
    </message>
    <message>
        <source>Letter N</source>
        <translation>字母N</translation>
    </message>
    <message>
        <source>Letter Z</source>
        <translation>字母Z</translation>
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
        <translation>字母C</translation>
    </message>
    <message>
        <source>Letter U</source>
        <translation>字母U</translation>
    </message>
    <message>
        <source>Letter Y</source>
        <translation>字母Y</translation>
    </message>
    <message>
        <source>Letter T</source>
        <translation>字母T</translation>
    </message>
    <message>
        <source>Digit 4</source>
        <translation>数字4</translation>
    </message>
    <message>
        <source>Letter L</source>
        <translation>字母L</translation>
    </message>
    <message>
        <source>Letter J</source>
        <translation>字母J</translation>
    </message>
    <message>
        <source>Letter X</source>
        <translation>字母X</translation>
    </message>
    <message>
        <source>Letter R</source>
        <translation>字母R</translation>
    </message>
    <message>
        <source>Letter M</source>
        <translation>字母M</translation>
    </message>
    <message>
        <source>Digit 1</source>
        <translation>数字1</translation>
    </message>
    <message>
        <source>Letter A</source>
        <translation>字母A</translation>
    </message>
    <message>
        <source>Letter S</source>
        <translation>字母S</translation>
    </message>
    <message>
        <source>Digit 2</source>
        <translation>数字2</translation>
    </message>
    <message>
        <source>Letter F</source>
        <translation>字母F</translation>
    </message>
    <message>
        <source>Letter H</source>
        <translation>字母H</translation>
    </message>
    <message>
        <source>Letter I</source>
        <translation>字母I</translation>
    </message>
    <message>
        <source>Letter K</source>
        <translation>字母K</translation>
    </message>
    <message>
        <source>Letter V</source>
        <translation>字母V</translation>
    </message>
    <message>
        <source>Letter P</source>
        <translation>字母P</translation>
    </message>
    <message>
        <source>Letter D</source>
        <translation>字母D</translation>
    </message>
    <message>
        <source>Crescent Moon</source>
        <translation>月牙</translation>
    </message>
    <message>
        <source>Greater-Than Sign</source>
        <translation>大于号</translation>
    </message>
    <message>
        <source>Candy Cane</source>
        <translation>拐杖糖</translation>
    </message>
    <message>
        <source>Hourglass</source>
        <translation>沙漏</translation>
    </message>
    <message>
        <source>Lightning Bolt</source>
        <translation>闪电符号</translation>
    </message>
    <message>
        <source>Arrow pointing up</source>
        <translation>向上的箭头</translation>
    </message>
    <message>
        <source>Return Arrow</source>
        <translation>回车箭头</translation>
    </message>
    <message>
        <source>Crown</source>
        <translation>王冠</translation>
    </message>
    <message>
        <source>Arrowhead</source>
        <translation>箭镞</translation>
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
        <translation>对勾</translation>
    </message>
    <message>
        <source>Frog</source>
        <translation>青蛙</translation>
    </message>
    <message>
        <source>Dinosaur</source>
        <translation>恐龙</translation>
    </message>
    <message>
        <source>Donkey</source>
        <translation>驴</translation>
    </message>
    <message>
        <source>Fox</source>
        <translation>狐狸</translation>
    </message>
    <message>
        <source>Deer</source>
        <translation>鹿</translation>
    </message>
    <message>
        <source>Sitting Cat</source>
        <translation>坐着的猫</translation>
    </message>
    <message>
        <source>Eagle</source>
        <translation>鹰</translation>
    </message>
    <message>
        <source>Walking Cat</source>
        <translation>走路的猫</translation>
    </message>
    <message>
        <source>Goose</source>
        <translation>鹅</translation>
    </message>
    <message>
        <source>Camel</source>
        <translation>骆驼</translation>
    </message>
    <message>
        <source>Rabbit</source>
        <translation>兔子</translation>
    </message>
    <message>
        <source>Horse</source>
        <translation>马</translation>
    </message>
    <message>
        <source>Swan</source>
        <translation>天鹅</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>剑鱼</translation>
    </message>
    <message>
        <source>Seal</source>
        <translation>海豹</translation>
    </message>
    <message>
        <source>Bat</source>
        <translation>蝙蝠</translation>
    </message>
    <message>
        <source>Arching Cat</source>
        <translation>弓背的猫</translation>
    </message>
    <message>
        <source>Turtle</source>
        <translation>乌龟</translation>
    </message>
    <message>
        <source>Angelfish</source>
        <translation>神仙鱼</translation>
    </message>
    <message>
        <source>Cat Lying Down</source>
        <translation>卧着的猫</translation>
    </message>
    <message>
        <source>Elephant</source>
        <translation>大象</translation>
    </message>
    <message>
        <source>Kangaroo</source>
        <translation>袋鼠</translation>
    </message>
    <message>
        <source>Stretching Cat</source>
        <translation>伸懒腰的猫</translation>
    </message>
    <message>
        <source>Bird</source>
        <translation>鸟</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>老鼠</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>猫</translation>
    </message>
    <message>
        <source>Squirrel</source>
        <translation>松鼠</translation>
    </message>
    <message>
        <source>Giraffe</source>
        <translation>长颈鹿</translation>
    </message>
    <message>
        <source>Owl</source>
        <translation>猫头鹰</translation>
    </message>
    <message>
        <source>Duck</source>
        <translation>鸭子</translation>
    </message>
    <message>
        <source>Bear</source>
        <translation>熊</translation>
    </message>
    <message>
        <source>Dog</source>
        <translation>狗</translation>
    </message>
    <message>
        <source>Penguin</source>
        <translation>企鹅</translation>
    </message>
    <message>
        <source>Sitting Dog</source>
        <translation>坐着的狗</translation>
    </message>
    <message>
        <source>Snail</source>
        <translation>蜗牛</translation>
    </message>
    <message>
        <source>Fish</source>
        <translation>鱼</translation>
    </message>
    <message>
        <source>Waiter</source>
        <translation>服务员</translation>
    </message>
    <message>
        <source>Porter</source>
        <translation>搬运工</translation>
    </message>
    <message>
        <source>Handstand</source>
        <translation>倒立</translation>
    </message>
    <message>
        <source>Rainy Day</source>
        <translation>雨天</translation>
    </message>
    <message>
        <source>Hurdler</source>
        <translation>跨栏运动员</translation>
    </message>
    <message>
        <source>Walker</source>
        <translation>行人</translation>
    </message>
    <message>
        <source>Scarecrow</source>
        <translation>稻草人</translation>
    </message>
    <message>
        <source>Kicker</source>
        <translation>踢球者</translation>
    </message>
    <message>
        <source>Skater</source>
        <translation>滑冰者</translation>
    </message>
    <message>
        <source>Dancer</source>
        <translation>舞者</translation>
    </message>
    <message>
        <source>Torch Bearer</source>
        <translation>火炬手</translation>
    </message>
    <message>
        <source>Pushing</source>
        <translation>推箱子</translation>
    </message>
    <message>
        <source>Cheerleader</source>
        <translation>啦啦队员</translation>
    </message>
    <message>
        <source>Swimmer</source>
        <translation>游泳者</translation>
    </message>
    <message>
        <source>Reader</source>
        <translation>读书人</translation>
    </message>
    <message>
        <source>Runner</source>
        <translation>跑步者</translation>
    </message>
    <message>
        <source>Archer</source>
        <translation>弓箭手</translation>
    </message>
    <message>
        <source>Seated</source>
        <translation>坐在椅子上</translation>
    </message>
    <message>
        <source>Weightlifter</source>
        <translation>举重运动员</translation>
    </message>
    <message>
        <source>Skier</source>
        <translation>滑雪者</translation>
    </message>
    <message>
        <source>Fencer</source>
        <translation>击剑手</translation>
    </message>
    <message>
        <source>Sitting</source>
        <translation>坐姿</translation>
    </message>
    <message>
        <source>Jumper</source>
        <translation>跳跃者</translation>
    </message>
    <message>
        <source>Waving</source>
        <translation>挥手</translation>
    </message>
    <message>
        <source>Kneeling</source>
        <translation>跪姿</translation>
    </message>
    <message>
        <source>Yoga</source>
        <translation>瑜伽</translation>
    </message>
    <message>
        <source>Candle</source>
        <translation>蜡烛</translation>
    </message>
    <message>
        <source>Hammer</source>
        <translation>锤子</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>奖杯</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>桌子</translation>
    </message>
    <message>
        <source>Candlestick</source>
        <translation>烛台</translation>
    </message>
    <message>
        <source>Table Lamp</source>
        <translation>台灯</translation>
    </message>
    <message>
        <source>Teapot</source>
        <translation>茶壶</translation>
    </message>
    <message>
        <source>Dumbbell</source>
        <translation>哑铃</translation>
    </message>
    <message>
        <source>Slingshot</source>
        <translation>弹弓</translation>
    </message>
    <message>
        <source>Anvil</source>
        <translation>铁砧</translation>
    </message>
    <message>
        <source>Funnel</source>
        <translation>漏斗</translation>
    </message>
    <message>
        <source>Hand Bell</source>
        <translation>手摇铃</translation>
    </message>
    <message>
        <source>Chair</source>
        <translation>椅子</translation>
    </message>
    <message>
        <source>Double Axe</source>
        <translation>双刃斧</translation>
    </message>
    <message>
        <source>Axe</source>
        <translation>斧头</translation>
    </message>
    <message>
        <source>Sword</source>
        <translation>剑</translation>
    </message>
    <message>
        <source>Umbrella</source>
        <translation>雨伞</translation>
    </message>
    <message>
        <source>Saucepan</source>
        <translation>奶锅</translation>
    </message>
    <message>
        <source>Rolling Pin</source>
        <translation>擀面杖</translation>
    </message>
    <message>
        <source>Bed</source>
        <translation>床</translation>
    </message>
    <message>
        <source>Screwdriver</source>
        <translation>螺丝刀</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>电钻</translation>
    </message>
    <message>
        <source>Direction Sign</source>
        <translation>方向指示牌</translation>
    </message>
    <message>
        <source>Top Hat</source>
        <translation>礼帽</translation>
    </message>
    <message>
        <source>Boot</source>
        <translation>靴子</translation>
    </message>
    <message>
        <source>Cup and Saucer</source>
        <translation>杯子和茶碟</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>幡旗</translation>
    </message>
    <message>
        <source>Goblet</source>
        <translation>高脚杯</translation>
    </message>
    <message>
        <source>Bottle</source>
        <translation>瓶子</translation>
    </message>
    <message>
        <source>Television</source>
        <translation>电视机</translation>
    </message>
    <message>
        <source>Shovel</source>
        <translation>铲子</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>铅笔</translation>
    </message>
    <message>
        <source>Kitchen Knife</source>
        <translation>菜刀</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>钥匙</translation>
    </message>
    <message>
        <source>Tower</source>
        <translation>塔楼</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>城堡</translation>
    </message>
    <message>
        <source>House</source>
        <translation>房子</translation>
    </message>
    <message>
        <source>Lighthouse</source>
        <translation>灯塔</translation>
    </message>
    <message>
        <source>Church</source>
        <translation>教堂</translation>
    </message>
    <message>
        <source>Barn and Silo</source>
        <translation>谷仓和筒仓</translation>
    </message>
    <message>
        <source>Circus Tent</source>
        <translation>马戏团帐篷</translation>
    </message>
    <message>
        <source>Factory</source>
        <translation>工厂</translation>
    </message>
    <message>
        <source>Skyscraper</source>
        <translation>摩天大楼</translation>
    </message>
    <message>
        <source>Pagoda</source>
        <translation>宝塔</translation>
    </message>
    <message>
        <source>Chalet</source>
        <translation>木屋</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>金字塔</translation>
    </message>
    <message>
        <source>Tent</source>
        <translation>帐篷</translation>
    </message>
    <message>
        <source>Igloo</source>
        <translation>冰屋</translation>
    </message>
    <message>
        <source>Tractor</source>
        <translation>拖拉机</translation>
    </message>
    <message>
        <source>Hot-Air Balloon</source>
        <translation>热气球</translation>
    </message>
    <message>
        <source>Airplane</source>
        <translation>飞机</translation>
    </message>
    <message>
        <source>Tank</source>
        <translation>坦克</translation>
    </message>
    <message>
        <source>Submarine</source>
        <translation>潜水艇</translation>
    </message>
    <message>
        <source>Tram</source>
        <translation>有轨电车</translation>
    </message>
    <message>
        <source>Bulldozer</source>
        <translation>推土机</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>火箭</translation>
    </message>
    <message>
        <source>Excavator</source>
        <translation>挖掘机</translation>
    </message>
    <message>
        <source>Sailboat</source>
        <translation>小帆船</translation>
    </message>
    <message>
        <source>Canoe</source>
        <translation>独木舟</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>直升机</translation>
    </message>
    <message>
        <source>Tugboat</source>
        <translation>拖船</translation>
    </message>
    <message>
        <source>Locomotive</source>
        <translation>火车头</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>公交车</translation>
    </message>
    <message>
        <source>Longship</source>
        <translation>维京长船</translation>
    </message>
    <message>
        <source>Steamship</source>
        <translation>汽船</translation>
    </message>
    <message>
        <source>Truck</source>
        <translation>卡车</translation>
    </message>
    <message>
        <source>Airship</source>
        <translation>飞艇</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>汽车</translation>
    </message>
    <message>
        <source>Sailing Ship</source>
        <translation>帆船</translation>
    </message>
    <message>
        <source>Yacht</source>
        <translation>游艇</translation>
    </message>
    <message>
        <source>Paper Boat</source>
        <translation>纸船</translation>
    </message>
    <message>
        <source>Airliner</source>
        <translation>客机</translation>
    </message>
    <message>
        <source>Racing Car</source>
        <translation>赛车</translation>
    </message>
    <message>
        <source>Motorboat</source>
        <translation>摩托艇</translation>
    </message>
    <message>
        <source>Fir Tree</source>
        <translation>冷杉</translation>
    </message>
    <message>
        <source>Cactus</source>
        <translation>仙人掌</translation>
    </message>
    <message>
        <source>Potted Plant</source>
        <translation>盆栽植物</translation>
    </message>
    <message>
        <source>Tulip in a Pot</source>
        <translation>盆栽郁金香</translation>
    </message>
    <message>
        <source>Mushroom</source>
        <translation>蘑菇</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>树</translation>
    </message>
    <message>
        <source>Leaf</source>
        <translation>叶子</translation>
    </message>
    <message>
        <source>Mesa</source>
        <translation>方山</translation>
    </message>
    <message>
        <source>Doorstop</source>
        <translation>门挡</translation>
    </message>
    <message>
        <source>Long Hexagon</source>
        <translation>长六边形</translation>
    </message>
    <message>
        <source>Pentagon</source>
        <translation>五边形</translation>
    </message>
    <message>
        <source>Anchor Post</source>
        <translation>系缆桩</translation>
    </message>
    <message>
        <source>Keyhole Post</source>
        <translation>钥匙孔柱</translation>
    </message>
    <message>
        <source>Pennant</source>
        <translation>三角旗</translation>
    </message>
    <message>
        <source>Ratchet</source>
        <translation>棘轮</translation>
    </message>
    <message>
        <source>Torn Flag</source>
        <translation>破旗</translation>
    </message>
    <message>
        <source>Totem</source>
        <translation>图腾柱</translation>
    </message>
    <message>
        <source>Twin Peaks</source>
        <translation>双峰</translation>
    </message>
    <message>
        <source>Comb</source>
        <translation>梳子</translation>
    </message>
    <message>
        <source>Zipper</source>
        <translation>拉链</translation>
    </message>
    <message>
        <source>Icicle</source>
        <translation>冰柱</translation>
    </message>
    <message>
        <source>Sawtooth</source>
        <translation>锯齿</translation>
    </message>
    <message>
        <source>Knotted Mast</source>
        <translation>多节桅杆</translation>
    </message>
    <message>
        <source>Stacked Wedges</source>
        <translation>叠楔</translation>
    </message>
    <message>
        <source>Twin Arrows</source>
        <translation>双箭头</translation>
    </message>
    <message>
        <source>Crossed Gable</source>
        <translation>交叉山墙</translation>
    </message>
    <message>
        <source>Spiked Rampart</source>
        <translation>尖刺城墙</translation>
    </message>
    <message>
        <source>Forked Slide</source>
        <translation>叉形滑梯</translation>
    </message>
    <message>
        <source>Serrated Plume</source>
        <translation>锯齿羽饰</translation>
    </message>
    <message>
        <source>Horned Block</source>
        <translation>犄角方块</translation>
    </message>
    <message>
        <source>Plunging Arrow</source>
        <translation>俯冲箭</translation>
    </message>
    <message>
        <source>Crowned Barge</source>
        <translation>冠顶驳船</translation>
    </message>
    <message>
        <source>Folded Dart</source>
        <translation>折镖</translation>
    </message>
    <message>
        <source>Pointed Crossbar</source>
        <translation>尖横梁</translation>
    </message>
    <message>
        <source>Jointed Arm</source>
        <translation>关节臂</translation>
    </message>
    <message>
        <source>Winged Peg</source>
        <translation>带翼木钉</translation>
    </message>
    <message>
        <source>Spiked Spool</source>
        <translation>带刺线轴</translation>
    </message>
    <message>
        <source>Compass Needle</source>
        <translation>罗盘针</translation>
    </message>
    <message>
        <source>Curling Wave</source>
        <translation>卷浪</translation>
    </message>
    <message>
        <source>Gliding Swift</source>
        <translation>滑翔雨燕</translation>
    </message>
    <message>
        <source>Webbed Foot</source>
        <translation>蹼足</translation>
    </message>
    <message>
        <source>Hunched Raven</source>
        <translation>弓身乌鸦</translation>
    </message>
    <message>
        <source>Curled Seahorse</source>
        <translation>卷尾海马</translation>
    </message>
    <message>
        <source>Leaky Faucet</source>
        <translation>漏水龙头</translation>
    </message>
    <message>
        <source>Bitten Crown</source>
        <translation>缺口王冠</translation>
    </message>
    <message>
        <source>Gliding Ray</source>
        <translation>滑翔鳐鱼</translation>
    </message>
    <message>
        <source>Twisted Hook</source>
        <translation>扭曲的钩子</translation>
    </message>
    <message>
        <source>Pointing Hand</source>
        <translation>指路的手</translation>
    </message>
    <message>
        <source>Swooping Hawk</source>
        <translation>俯冲的鹰</translation>
    </message>
    <message>
        <source>Crouching Ox</source>
        <translation>蹲伏的牛</translation>
    </message>
    <message>
        <source>Flapping Crow</source>
        <translation>振翅乌鸦</translation>
    </message>
    <message>
        <source>Darting Swift</source>
        <translation>疾飞的雨燕</translation>
    </message>
    <message>
        <source>Jagged Chimney</source>
        <translation>锯齿烟囱</translation>
    </message>
    <message>
        <source>Climbing Lizard</source>
        <translation>攀爬蜥蜴</translation>
    </message>
    <message>
        <source>Bracket</source>
        <translation>支架</translation>
    </message>
    <message>
        <source>Kicking Boot</source>
        <translation>踢腿靴</translation>
    </message>
    <message>
        <source>Hooked Periscope</source>
        <translation>钩形潜望镜</translation>
    </message>
    <message>
        <source>Bent Spindle</source>
        <translation>弯纺锤</translation>
    </message>
    <message>
        <source>Leaning Flame</source>
        <translation>斜火焰</translation>
    </message>
    <message>
        <source>Pointed Mitten</source>
        <translation>尖头连指手套</translation>
    </message>
    <message>
        <source>Parrot Beak</source>
        <translation>鹦鹉嘴</translation>
    </message>
    <message>
        <source>Birdhouse</source>
        <translation>鸟屋</translation>
    </message>
    <message>
        <source>Crested Heron</source>
        <translation>冠鹭</translation>
    </message>
    <message>
        <source>Chimney Arrow</source>
        <translation>烟囱箭头</translation>
    </message>
    <message>
        <source>Ruffled Crest</source>
        <translation>蓬乱羽冠</translation>
    </message>
    <message>
        <source>Crank Handle</source>
        <translation>曲柄</translation>
    </message>
    <message>
        <source>Twisted Pedestal</source>
        <translation>扭曲底座</translation>
    </message>
    <message>
        <source>Perched Heron</source>
        <translation>栖息的鹭</translation>
    </message>
    <message>
        <source>Leaning Pine</source>
        <translation>斜松</translation>
    </message>
    <message>
        <source>Bent Quill</source>
        <translation>弯羽毛笔</translation>
    </message>
    <message>
        <source>Notched Post</source>
        <translation>缺口柱</translation>
    </message>
    <message>
        <source>Splintered Mast</source>
        <translation>断桅</translation>
    </message>
    <message>
        <source>Split Helmet</source>
        <translation>裂盔</translation>
    </message>
    <message>
        <source>Knotted Branch</source>
        <translation>节枝</translation>
    </message>
    <message>
        <source>Forked Tiller</source>
        <translation>叉形舵柄</translation>
    </message>
    <message>
        <source>Spurred Post</source>
        <translation>带刺木桩</translation>
    </message>
    <message>
        <source>Bent Wrench</source>
        <translation>弯扳手</translation>
    </message>
    <message>
        <source>Jagged Stack</source>
        <translation>锯齿叠塔</translation>
    </message>
    <message>
        <source>Pointing Mitten</source>
        <translation>指路手套</translation>
    </message>
    <message>
        <source>Gaping Jaw</source>
        <translation>张开的颚</translation>
    </message>
    <message>
        <source>Swallowtail Post</source>
        <translation>燕尾柱</translation>
    </message>
    <message>
        <source>Jagged Wing</source>
        <translation>锯齿翼</translation>
    </message>
    <message>
        <source>Ski Jump</source>
        <translation>跳台</translation>
    </message>
    <message>
        <source>Split Crown</source>
        <translation>裂冠</translation>
    </message>
    <message>
        <source>Forked Root</source>
        <translation>分叉根</translation>
    </message>
    <message>
        <source>Jagged Keel</source>
        <translation>锯齿龙骨</translation>
    </message>
    <message>
        <source>Lean-to Shed</source>
        <translation>单坡棚</translation>
    </message>
    <message>
        <source>Crooked Seat</source>
        <translation>歪座</translation>
    </message>
    <message>
        <source>Winged Helmet</source>
        <translation>翼盔</translation>
    </message>
    <message>
        <source>Leaning Gable</source>
        <translation>斜山墙</translation>
    </message>
    <message>
        <source>Finned Barge</source>
        <translation>鳍形驳船</translation>
    </message>
    <message>
        <source>Weathervane</source>
        <translation>风向标</translation>
    </message>
    <message>
        <source>Stacked Chevrons</source>
        <translation>叠箭头</translation>
    </message>
    <message>
        <source>Crowned Gate</source>
        <translation>冠顶门</translation>
    </message>
    <message>
        <source>Crouching Gargoyle</source>
        <translation>蹲伏的石像鬼</translation>
    </message>
    <message>
        <source>Perched Parrot</source>
        <translation>栖息的鹦鹉</translation>
    </message>
    <message>
        <source>Broken Battlement</source>
        <translation>残破城垛</translation>
    </message>
    <message>
        <source>Potbelly Stove</source>
        <translation>大肚火炉</translation>
    </message>
    <message>
        <source>Alert Hare</source>
        <translation>警觉的野兔</translation>
    </message>
    <message>
        <source>Nesting Hen</source>
        <translation>孵蛋母鸡</translation>
    </message>
    <message>
        <source>Swallowtail</source>
        <translation>燕尾</translation>
    </message>
    <message>
        <source>Bent Periscope</source>
        <translation>弯折潜望镜</translation>
    </message>
    <message>
        <source>Tumbling Blocks</source>
        <translation>翻滚积木</translation>
    </message>
    <message>
        <source>Hanging Tag</source>
        <translation>吊牌</translation>
    </message>
    <message>
        <source>Darting Minnow</source>
        <translation>疾游小鱼</translation>
    </message>
    <message>
        <source>Spouted Crate</source>
        <translation>带嘴木箱</translation>
    </message>
    <message>
        <source>Balanced Diamond</source>
        <translation>平衡菱形</translation>
    </message>
    <message>
        <source>Horned Ramp</source>
        <translation>犄角斜坡</translation>
    </message>
    <message>
        <source>Wide Boomerang</source>
        <translation>宽回旋镖</translation>
    </message>
    <message>
        <source>Perched Falcon</source>
        <translation>栖息的隼</translation>
    </message>
    <message>
        <source>Leaping Salmon</source>
        <translation>跃起鲑鱼</translation>
    </message>
    <message>
        <source>Feathered Dart</source>
        <translation>羽毛飞镖</translation>
    </message>
    <message>
        <source>Bottle Opener</source>
        <translation>开瓶器</translation>
    </message>
    <message>
        <source>Wavy Chimney</source>
        <translation>波浪烟囱</translation>
    </message>
    <message>
        <source>Bitten Block</source>
        <translation>咬痕方块</translation>
    </message>
    <message>
        <source>Leaning Bastion</source>
        <translation>斜棱堡</translation>
    </message>
    <message>
        <source>Zigzag Pillar</source>
        <translation>之字柱</translation>
    </message>
    <message>
        <source>Low Slipper</source>
        <translation>矮拖鞋</translation>
    </message>
    <message>
        <source>Crane Arm</source>
        <translation>吊臂</translation>
    </message>
    <message>
        <source>Stepped Plinth</source>
        <translation>阶梯底座</translation>
    </message>
    <message>
        <source>Peaked Cap</source>
        <translation>鸭舌帽</translation>
    </message>
    <message>
        <source>Notched Crate</source>
        <translation>缺口木箱</translation>
    </message>
    <message>
        <source>Ruffled Feather</source>
        <translation>蓬松羽毛</translation>
    </message>
    <message>
        <source>Desk Stapler</source>
        <translation>订书机</translation>
    </message>
    <message>
        <source>Sprouting Shoot</source>
        <translation>新芽</translation>
    </message>
    <message>
        <source>Forked Post</source>
        <translation>叉头桩</translation>
    </message>
    <message>
        <source>Twin Barbs</source>
        <translation>双倒钩</translation>
    </message>
    <message>
        <source>Broken Shield</source>
        <translation>破盾</translation>
    </message>
    <message>
        <source>Swinging Ladle</source>
        <translation>摇摆的汤勺</translation>
    </message>
    <message>
        <source>Wind Sock</source>
        <translation>风向袋</translation>
    </message>
    <message>
        <source>Shepherd&apos;s Crook</source>
        <translation>牧羊杖</translation>
    </message>
    <message>
        <source>Periscope</source>
        <translation>潜望镜</translation>
    </message>
    <message>
        <source>Docked Barge</source>
        <translation>停泊驳船</translation>
    </message>
    <message>
        <source>Crumbled Wall</source>
        <translation>残垣</translation>
    </message>
    <message>
        <source>Crab Claw</source>
        <translation>蟹钳</translation>
    </message>
    <message>
        <source>Beaked Mound</source>
        <translation>鸟嘴丘</translation>
    </message>
    <message>
        <source>Snouted Wedge</source>
        <translation>尖嘴楔</translation>
    </message>
    <message>
        <source>Horned Roof</source>
        <translation>带角屋顶</translation>
    </message>
    <message>
        <source>Tilted Kettle</source>
        <translation>倾斜水壶</translation>
    </message>
    <message>
        <source>Leaning Pawn</source>
        <translation>倾斜棋子</translation>
    </message>
    <message>
        <source>Tilted Pillar</source>
        <translation>倾斜石柱</translation>
    </message>
    <message>
        <source>Sloping Awning</source>
        <translation>斜遮篷</translation>
    </message>
    <message>
        <source>Slanted Lever</source>
        <translation>斜杠杆</translation>
    </message>
    <message>
        <source>Bent Ladle</source>
        <translation>弯汤勺</translation>
    </message>
    <message>
        <source>Jagged Roof</source>
        <translation>锯齿屋顶</translation>
    </message>
    <message>
        <source>Beaked Nut</source>
        <translation>鸟嘴螺母</translation>
    </message>
    <message>
        <source>Tailed Gourd</source>
        <translation>带尾葫芦</translation>
    </message>
    <message>
        <source>Tilted Dustpan</source>
        <translation>斜簸箕</translation>
    </message>
    <message>
        <source>Tilted Pinwheel</source>
        <translation>斜风车</translation>
    </message>
    <message>
        <source>Crooked Rattle</source>
        <translation>歪拨浪鼓</translation>
    </message>
    <message>
        <source>Toothed Ramp</source>
        <translation>齿状斜坡</translation>
    </message>
    <message>
        <source>Lopsided Tower</source>
        <translation>歪塔</translation>
    </message>
    <message>
        <source>Leaning Torch</source>
        <translation>斜火炬</translation>
    </message>
    <message>
        <source>Bent Wing</source>
        <translation>折翼</translation>
    </message>
    <message>
        <source>Stout Pawn</source>
        <translation>矮胖棋子</translation>
    </message>
    <message>
        <source>Jagged Barge</source>
        <translation>锯齿驳船</translation>
    </message>
    <message>
        <source>Creeping Slug</source>
        <translation>爬行蛞蝓</translation>
    </message>
    <message>
        <source>Slanted Ski</source>
        <translation>斜雪板</translation>
    </message>
    <message>
        <source>Leaning Lectern</source>
        <translation>斜讲台</translation>
    </message>
    <message>
        <source>Split Chisel</source>
        <translation>裂凿</translation>
    </message>
    <message>
        <source>Plumb Bob</source>
        <translation>铅锤</translation>
    </message>
    <message>
        <source>Notched Spindle</source>
        <translation>齿状纺锤</translation>
    </message>
    <message>
        <source>Blunt Arrowhead</source>
        <translation>钝箭头</translation>
    </message>
    <message>
        <source>Stepped Sail</source>
        <translation>阶梯帆</translation>
    </message>
    <message>
        <source>Sloping Trough</source>
        <translation>斜水槽</translation>
    </message>
    <message>
        <source>Hooked Sack</source>
        <translation>钩口袋</translation>
    </message>
    <message>
        <source>Notched Lantern</source>
        <translation>缺口灯笼</translation>
    </message>
    <message>
        <source>Drooping Anvil</source>
        <translation>垂角铁砧</translation>
    </message>
    <message>
        <source>Playground Slide</source>
        <translation>滑梯</translation>
    </message>
    <message>
        <source>Notched Chute</source>
        <translation>缺口滑槽</translation>
    </message>
    <message>
        <source>Notched Cone</source>
        <translation>缺口甜筒</translation>
    </message>
    <message>
        <source>Tumbling Block</source>
        <translation>翻滚方块</translation>
    </message>
    <message>
        <source>Crooked Beak</source>
        <translation>弯喙</translation>
    </message>
    <message>
        <source>Finned Sled</source>
        <translation>鳍雪橇</translation>
    </message>
    <message>
        <source>Strapped Helmet</source>
        <translation>系带头盔</translation>
    </message>
    <message>
        <source>Chipped Bowl</source>
        <translation>缺口碗</translation>
    </message>
    <message>
        <source>Pointed Chest</source>
        <translation>尖底箱</translation>
    </message>
    <message>
        <source>Perched Dove</source>
        <translation>栖息的鸽子</translation>
    </message>
    <message>
        <source>Drowsy Whale</source>
        <translation>瞌睡鲸</translation>
    </message>
    <message>
        <source>Crested Beak</source>
        <translation>冠羽鸟喙</translation>
    </message>
    <message>
        <source>Crested Slipper</source>
        <translation>冠顶拖鞋</translation>
    </message>
    <message>
        <source>Eared Column</source>
        <translation>带耳柱</translation>
    </message>
    <message>
        <source>Folded Ribbon</source>
        <translation>折叠丝带</translation>
    </message>
    <message>
        <source>Speech Bubble</source>
        <translation>对话气泡</translation>
    </message>
    <message>
        <source>Serpent Column</source>
        <translation>蛇形柱</translation>
    </message>
    <message>
        <source>Stranded Ferry</source>
        <translation>搁浅渡轮</translation>
    </message>
    <message>
        <source>Waving Mitten</source>
        <translation>挥手手套</translation>
    </message>
    <message>
        <source>Split Bud</source>
        <translation>裂蕾</translation>
    </message>
    <message>
        <source>Split Lantern</source>
        <translation>裂灯笼</translation>
    </message>
    <message>
        <source>Slumped Chimney</source>
        <translation>歪烟囱</translation>
    </message>
    <message>
        <source>Spire</source>
        <translation>尖塔</translation>
    </message>
    <message>
        <source>Stake</source>
        <translation>木桩</translation>
    </message>
    <message>
        <source>Hooked Roof</source>
        <translation>钩形屋顶</translation>
    </message>
    <message>
        <source>Swallowtail Slab</source>
        <translation>燕尾板</translation>
    </message>
    <message>
        <source>Slanted Hood</source>
        <translation>斜兜帽</translation>
    </message>
    <message>
        <source>Sloped Chimney</source>
        <translation>斜面烟囱</translation>
    </message>
    <message>
        <source>Luggage Tag</source>
        <translation>行李牌</translation>
    </message>
    <message>
        <source>Chipped Steeple</source>
        <translation>缺角尖塔</translation>
    </message>
    <message>
        <source>Sliding Ribbon</source>
        <translation>滑动丝带</translation>
    </message>
    <message>
        <source>Jagged Sail</source>
        <translation>锯齿帆</translation>
    </message>
    <message>
        <source>Pipe Elbow</source>
        <translation>弯头</translation>
    </message>
    <message>
        <source>Hooked Shield</source>
        <translation>钩盾</translation>
    </message>
    <message>
        <source>Double Pennant</source>
        <translation>双层三角旗</translation>
    </message>
    <message>
        <source>Snowplough</source>
        <translation>扫雪车</translation>
    </message>
    <message>
        <source>Bitten Column</source>
        <translation>被咬的柱子</translation>
    </message>
    <message>
        <source>Long Loaf</source>
        <translation>长面包</translation>
    </message>
    <message>
        <source>Lopsided Heart</source>
        <translation>歪心</translation>
    </message>
    <message>
        <source>Stubby Rattle</source>
        <translation>胖拨浪鼓</translation>
    </message>
    <message>
        <source>Diamond Paddle</source>
        <translation>菱形桨</translation>
    </message>
    <message>
        <source>Tailed Kite</source>
        <translation>带尾风筝</translation>
    </message>
    <message>
        <source>Tilted Bookend</source>
        <translation>斜书挡</translation>
    </message>
    <message>
        <source>Drifting Kite</source>
        <translation>飘荡的风筝</translation>
    </message>
    <message>
        <source>Folded Fan</source>
        <translation>折扇</translation>
    </message>
    <message>
        <source>Tilted Tray</source>
        <translation>斜托盘</translation>
    </message>
    <message>
        <source>Slanted Plank</source>
        <translation>斜木板</translation>
    </message>
    <message>
        <source>Pointed Pebble</source>
        <translation>尖卵石</translation>
    </message>
    <message>
        <source>Coiled Shell</source>
        <translation>卷贝壳</translation>
    </message>
</context>
<context>
    <name>FigureSeries</name>
    <message>
        <source>Simple shapes</source>
        <translation>简单形状</translation>
    </message>
    <message>
        <source>Letters and digits</source>
        <translation>字母和数字</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>符号</translation>
    </message>
    <message>
        <source>Animals</source>
        <translation>动物</translation>
    </message>
    <message>
        <source>People</source>
        <translation>人物</translation>
    </message>
    <message>
        <source>Objects and tools</source>
        <translation>物品和工具</translation>
    </message>
    <message>
        <source>Buildings</source>
        <translation>建筑</translation>
    </message>
    <message>
        <source>Boats and vehicles</source>
        <translation>船和交通工具</translation>
    </message>
    <message>
        <source>Plants</source>
        <translation>植物</translation>
    </message>
    <message>
        <source>Convex shapes</source>
        <translation>凸多边形</translation>
    </message>
    <message>
        <source>Hard shapes</source>
        <translation>高难度形状</translation>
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
